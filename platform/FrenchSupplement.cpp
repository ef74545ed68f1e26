#include "FrenchSupplement.h"

#include <cstring>

namespace {

struct SupplementEntry {
    const char* context;
    const char* source;
    const char* french;
};

const SupplementEntry kEntries[] = {
    {"QAbstractFileIconProvider", "Drive", "Lecteur"},
    {"QAbstractFileIconProvider", "Folder", "Dossier"},
    {"QPrintPropertiesDialog", "Printer Properties", "Propriétés de l'imprimante"},
    {"QPrintPropertiesWidget", "Advanced", "Avancé"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "Certaines options sont en conflit. Veuillez les corriger."},
    {"QPrintSettingsOutput", "Pages", "Pages"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "Indiquez des pages ou des plages séparées par des virgules ; une plage s'écrit avec deux numéros "
     "séparés par un tiret. Par exemple, 3,5-7,9 imprime les pages 3, 5, 6, 7 et 9."},
    {"QPrintSettingsOutput", "Double Sided Printing", "Impression recto verso"},
    {"QPrintSettingsOutput", "Off", "Désactivée"},
    {"QPrintSettingsOutput", "Long side binding", "Reliure bord long"},
    {"QPrintSettingsOutput", "Short side binding", "Reliure bord court"},
};

}  // namespace

QString FrenchSupplement::translate(const char* context, const char* sourceText, const char*, int) const
{
    if (context == nullptr || sourceText == nullptr)
        return {};
    for (const SupplementEntry& entry : kEntries)
        if (std::strcmp(entry.context, context) == 0 && std::strcmp(entry.source, sourceText) == 0)
            return QString::fromUtf8(entry.french);
    return {};
}

bool FrenchSupplement::isEmpty() const
{
    return false;
}
