#include "CPrintInfo.h"

#include <QCoreApplication>
#include <QPrinter>

namespace {

QPrinter* s_printer = nullptr;

// The printer goes with the application object, before the print system it uses shuts down.
void DeletePrinter()
{
    delete s_printer;
    s_printer = nullptr;
}

}  // namespace

QPrinter& DefaultPrinter()
{
    if (s_printer == nullptr) {
        s_printer = new QPrinter(QPrinter::HighResolution);
        qAddPostRoutine(DeletePrinter);
    }
    return *s_printer;
}
