// The parameter-file decoder: any 32 bytes decode to four doubles that encode back to the
// same 32 bytes, NaNs with their payloads included; longer inputs are read for their first
// 32 bytes, as the file is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "ParameterFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kParameterFileSize)
        return -1;  // not a file the reader takes: kept out of the corpus
    ParameterBytes bytes;
    std::memcpy(bytes.data(), data, kParameterFileSize);
    const ParameterBytes again = EncodeParameterSet(DecodeParameterSet(bytes));
    if (again != bytes)
        std::abort();
    return 0;
}
