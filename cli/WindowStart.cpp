#include "WindowStart.h"

#include <QCoreApplication>
#include <string>
#include <vector>

#include "ArgumentText.h"
#include "CommandLineUsage.h"
#include "CommandLineWords.h"
#include "StandardStreams.h"
#include "WindowEntry.h"
#include "WindowLoader.h"

int StartWindow(int argc, char** argv, const CommandLineMode& mode)
{
    const QStringList texts = ArgumentTexts(argc, argv);
    for (const QString& argument : texts) {
        if (HoldsUndecodedBytes(argument)) {
            PrintError(QCoreApplication::translate("WindowStart", "quarnel1: «\u00a0%1\u00a0» n'est pas écrit en UTF-8\u00a0: la fenêtre ne le prend pas, "
                                      "plutôt que d'agir sous un autre nom")
                           .arg(argument));
            return kUsageError;
        }
    }
    // The parameter file has been passed on already, first: its option and file go.
    std::vector<bool> passedOn(texts.size(), true);
    if (mode.parameterFile)
        for (const CommandLineWord& word : CommandLineWords(texts))
            if (!word.plain && word.name == QLatin1String(kParamsOption)) {
                passedOn[word.at] = false;
                if (word.valueFollows)
                    passedOn[word.at + 1] = false;
            }
    std::vector<std::string> arguments{argv[0]};
    if (mode.parameterFile)
        arguments.push_back(kWindowParameterFileSwitch + mode.parameterFile->toStdString());
    for (int i = 1; i < argc; ++i)
        if (passedOn[i - 1])
            arguments.emplace_back(argv[i]);
    std::vector<char*> windowArgv;
    for (std::string& argument : arguments)
        windowArgv.push_back(argument.data());
    windowArgv.push_back(nullptr);
    return RunWindow(int(arguments.size()), windowArgv.data());
}
