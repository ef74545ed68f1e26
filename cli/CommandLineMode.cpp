#include "CommandLineMode.h"

#include "ArgumentText.h"
#include "LanguageChoice.h"
#include "OptionParser.h"

CommandLineMode ModeOf(int argc, char** argv)
{
    CommandLineMode mode;
    int parameterFiles = 0;
    for (const CommandLineWord& word : OptionWords(ArgumentTexts(argc, argv))) {
        if (word.plain)
            break;
        if (word.name == QLatin1String(kParamsOption)) {
            // Last and without its file: the desktop's "--params %f" started with no file,
            // which opens the window as it is.
            if (word.value)
                mode.parameterFile = word.value;
            ++parameterFiles;
        } else if (word.name == QLatin1String(kLanguageOption) && word.value && LanguageOfCode(*word.value)) {
            // A language the window speaks; a code the program does not know is the command
            // line's to refuse.
        } else if (IsHeadlessOption(word.text)) {
            mode.headless = true;
        }
    }
    // Beside another option of the command line, or given twice or empty, --params is the
    // command line's, which says what is wrong.
    if (parameterFiles > 1 || (mode.parameterFile && mode.parameterFile->isEmpty()))
        mode.headless = true;
    if (mode.headless)
        mode.parameterFile.reset();
    return mode;
}
