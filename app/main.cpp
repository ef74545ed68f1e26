#include "HeadlessCommand.h"

int main(int argc, char** argv)
{
    if (WantsHeadless(argc, argv))
        return RunHeadless(argc, argv);
    return RunHeadless(argc, argv);
}
