#include "CommandLineUsage.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

const char* const kForms[] = {
    QT_TRANSLATE_NOOP("CommandLineUsage", "[-Embedding|-Automation] [--] [FICHIER]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--params FICHIER.qnl [-Embedding|-Automation]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--stars [options]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--export FICHIER.pdf|FICHIER.svg|FICHIER.png [options] [--dpi N]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--export FICHIER.gbr [--negative] [--mirror] [options]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--print [--printer NOM] [options]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--export FICHIER.pdf|--print --years A1-A2 [options]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--export FICHIER.pdf|--print --params FICHIER.qnl... [options]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--export FICHIER.pdf|--print [--printer NOM] --calibration-page"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--calibrate --printer NOM --measured-x MX --measured-y MY"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--calibrate --printer NOM --reset"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--sky --longitude L --latitude P [--at INSTANT] [options]"),
    QT_TRANSLATE_NOOP("CommandLineUsage",
                      "--sky --longitude L --latitude P --until INSTANT [--every MINUTES]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--sky --gps [--gpsd HÔTE:PORT] [--gps-time] [options]"),
    QT_TRANSLATE_NOOP("CommandLineUsage", "--sky [...] --until INSTANT --export CARTE.pdf|.svg|.png|--print"),
};

const char kSummary[] = QT_TRANSLATE_NOOP("CommandLineUsage", 
    "Sans option, ouvre la fenêtre (avec FICHIER comme document, qui ne lui prête que son nom). "
    "Avec --params seule, ouvre la fenêtre et y applique les paramètres du fichier comme si la boîte "
    "de dialogue des paramètres avait été confirmée avec eux. «\u00a0--\u00a0» termine les options\u00a0: ce qui suit "
    "est un nom de fichier, même s'il commence par un tiret. "
    "Avec --stars, --sky, --export ou --print, calcule le réticule d'un viseur polaire sans ouvrir de fenêtre, "
    "avec les contrôles de la boîte de dialogue des paramètres\u00a0; chaque message de ces contrôles "
    "s'écrit sur une ligne «\u00a0titre: texte\u00a0» de la sortie d'erreur. Les valeurs se lisent comme "
    "les champs de la boîte de dialogue\u00a0: un nombre décimal, des blancs ou des tabulations autour\u00a0; "
    "le lieu, l'air, les longueurs mesurées et --every prennent aussi la virgule décimale (148,5).");

const UsageOption kOptions[] = {
    {"-Embedding", "", OptionTarget::Window(), QT_TRANSLATE_NOOP("CommandLineUsage", "ouvre la fenêtre sans écran d'accueil")},
    {"-Automation", "", OptionTarget::Window(), QT_TRANSLATE_NOOP("CommandLineUsage", "comme -Embedding")},
    {"--night", "", OptionTarget::Window(),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "ouvre la fenêtre en vision nocturne\u00a0: rouge sombre sur noir à l'écran, l'impression "
                       "et les exports inchangés")},
    {"--stars", "", OptionTarget::Switch(&HeadlessOptions::stars), QT_TRANSLATE_NOOP("CommandLineUsage", "écrit les positions des étoiles (JSON) sur la sortie standard")},
    {"--export", QT_TRANSLATE_NOOP("CommandLineUsage", "FICHIER"), OptionTarget::Text(&HeadlessOptions::exportPath),
     QT_TRANSLATE_NOOP("CommandLineUsage", "écrit le réticule à l'échelle 1:1 selon l'extension\u00a0: .pdf, une page A4 portrait sans marges, "
     "le centre à 30\u00a0mm des bords gauche et haut\u00a0; .svg ou .png, un carré de 60\u00a0mm de côté centré "
     "sur le réticule\u00a0; .gbr, un film Gerber (RS-274X) pour phototraceur, en millimètres, le centre du "
     "réticule au centre du film\u00a0; le fichier n'est remplacé qu'une fois complet")},
    {"--print", "", OptionTarget::Switch(&HeadlessOptions::print),
     QT_TRANSLATE_NOOP("CommandLineUsage", "imprime le réticule à l'échelle 1:1 comme «\u00a0Imprimer\u00a0» dans la fenêtre, une page nommée "
     "«\u00a0Réticule\u00a0», le centre à 30\u00a0mm des bords gauche et haut de la zone imprimable de l'imprimante")},
    {"--printer", QT_TRANSLATE_NOOP("CommandLineUsage", "NOM"), OptionTarget::Text(&HeadlessOptions::printerName), QT_TRANSLATE_NOOP("CommandLineUsage", "la file d'impression CUPS de --print (défaut\u00a0: l'imprimante par défaut)")},
    {"--sky", "", OptionTarget::Switch(&HeadlessOptions::sky),
     QT_TRANSLATE_NOOP("CommandLineUsage", "écrit en plus (JSON) où se tiennent les étoiles dans le viseur polaire à un instant\u00a0: temps "
     "sidéral local, angle horaire et position en heures d'horloge (12 en haut) de chaque étoile, "
     "angle dont tourner le motif imprimé, hauteur du pôle et réfraction\u00a0; temps sidéral apparent "
     "IAU 2006/2000A (ERFA), UT1 pris égal à UTC (écart inférieur à 0,9\u00a0s)")},
    {"--longitude", QT_TRANSLATE_NOOP("CommandLineUsage", "L"), OptionTarget::Measure(&HeadlessOptions::longitude), QT_TRANSLATE_NOOP("CommandLineUsage", "longitude du lieu en degrés, positive à l'est, de -180 à 180")},
    {"--latitude", QT_TRANSLATE_NOOP("CommandLineUsage", "P"), OptionTarget::Measure(&HeadlessOptions::latitude),
     QT_TRANSLATE_NOOP("CommandLineUsage", "latitude du lieu en degrés, positive au nord, de -90 à 90, du côté de l'équateur de "
     "l'hémisphère choisi")},
    {"--gps", "", OptionTarget::Switch(&HeadlessOptions::gps),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "avec --sky\u00a0: la longitude et la latitude du premier fix (2D ou 3D) du GPS, lu par gpsd\u00a0; "
                       "--longitude ou --latitude données l'emportent\u00a0; au plus 10\u00a0s d'attente\u00a0; un écart de plus "
                       "de 2\u00a0s entre l'heure du GPS et l'horloge de la machine est signalé")},
    {"--gpsd", QT_TRANSLATE_NOOP("CommandLineUsage", "HÔTE:PORT"), OptionTarget::Text(&HeadlessOptions::gpsd),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "avec --gps\u00a0: où écoute gpsd (défaut\u00a0: GPSD_HOST et GPSD_PORT, sinon localhost:2947)")},
    {"--gps-time", "", OptionTarget::Switch(&HeadlessOptions::gpsTime),
     QT_TRANSLATE_NOOP("CommandLineUsage", "avec --gps\u00a0: l'instant est l'heure du GPS, au lieu de --at ou de l'horloge")},
    {"--at", QT_TRANSLATE_NOOP("CommandLineUsage", "INSTANT"), OptionTarget::Text(&HeadlessOptions::at),
     QT_TRANSLATE_NOOP("CommandLineUsage", "date et heure ISO 8601\u00a0: 2026-12-22T21:30, avec ou sans secondes, suivies de Z ou d'un "
     "décalage (+01:00)\u00a0; sans fuseau, l'heure locale de la machine (défaut\u00a0: maintenant)")},
    {"--tz", QT_TRANSLATE_NOOP("CommandLineUsage", "ZONE"), OptionTarget::Text(&HeadlessOptions::timeZone),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "fuseau horaire IANA (Europe/Paris, America/New_York) où lire --at et --until sans "
                       "décalage (défaut\u00a0: celui de la machine)\u00a0; une heure que le changement d'heure saute "
                       "ou répète est refusée, avec les décalages possibles")},
    {"--until", QT_TRANSLATE_NOOP("CommandLineUsage", "INSTANT"), OptionTarget::Text(&HeadlessOptions::until),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "la nuit\u00a0: de --at (ou maintenant) jusqu'à cet instant, un tableau JSON d'un objet "
                       "--sky par instant")},
    {"--every", QT_TRANSLATE_NOOP("CommandLineUsage", "MINUTES"), OptionTarget::Measure(&HeadlessOptions::everyMinutes),
     QT_TRANSLATE_NOOP("CommandLineUsage", "pas de --until en minutes entières, de 1 à 1440 (défaut\u00a0: 15)")},
    {"--format", QT_TRANSLATE_NOOP("CommandLineUsage", "FORMAT"), OptionTarget::Text(&HeadlessOptions::format),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "sortie de --sky\u00a0: json (défaut) ou csv, une ligne d'en-tête puis une ligne par "
                       "instant, pour un tableur")},
    {"--temperature", QT_TRANSLATE_NOOP("CommandLineUsage", "T"), OptionTarget::Measure(&HeadlessOptions::temperature),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "température de l'air au lieu en °C, de -60 à 50, pour la réfraction de --sky "
                       "(défaut\u00a0: 15)")},
    {"--pressure", QT_TRANSLATE_NOOP("CommandLineUsage", "HPA"), OptionTarget::Measure(&HeadlessOptions::pressure),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "pression de l'air au lieu en hPa, de 300 à 1100, pour la réfraction de --sky "
                       "(défaut\u00a0: 1013,25)")},
    {"--year", QT_TRANSLATE_NOOP("CommandLineUsage", "A"), OptionTarget::Number(&HeadlessOptions::year),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "année d'utilisation, de 1900 à 2050 (défaut\u00a0: l'année en cours\u00a0; avec --sky, celle "
                       "de l'instant)")},
    {"--focal", QT_TRANSLATE_NOOP("CommandLineUsage", "F"), OptionTarget::Number(&HeadlessOptions::focalLength), QT_TRANSLATE_NOOP("CommandLineUsage", "focale du viseur polaire en mm, de 100 à 600 (défaut\u00a0: 150)")},
    {"--inner", QT_TRANSLATE_NOOP("CommandLineUsage", "I"), OptionTarget::Number(&HeadlessOptions::innerDiameter), QT_TRANSLATE_NOOP("CommandLineUsage", "diamètre du cercle intérieur en mm (défaut\u00a0: 15)")},
    {"--outer", QT_TRANSLATE_NOOP("CommandLineUsage", "O"), OptionTarget::Number(&HeadlessOptions::outerDiameter), QT_TRANSLATE_NOOP("CommandLineUsage", "diamètre du cercle extérieur en mm (défaut\u00a0: 20)")},
    {"--south", "", OptionTarget::Switch(&HeadlessOptions::southern), QT_TRANSLATE_NOOP("CommandLineUsage", "hémisphère sud (défaut\u00a0: nord)")},
    {"--params", QT_TRANSLATE_NOOP("CommandLineUsage", "FICHIER"), OptionTarget::Texts(&HeadlessOptions::paramsPaths),
     QT_TRANSLATE_NOOP("CommandLineUsage", "lit année, focale et diamètres d'un fichier .qnl\u00a0; les options données à côté l'emportent\u00a0; "
     "seule, ouvre la fenêtre avec ces paramètres appliqués")},
    {"--years", QT_TRANSLATE_NOOP("CommandLineUsage", "A1-A2"), OptionTarget::Text(&HeadlessOptions::years),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "avec --export FICHIER.pdf, --export FICHIER.gbr ou --print\u00a0: un réticule par année de A1 à A2 (de 1900 à 2050), "
                       "les autres options partagées\u00a0; --params donnée plusieurs fois fait de même un réticule par "
                       "fichier (avec --years, un par fichier et par année). Les réticules vont à l'échelle 1:1 "
                       "sur une planche, chacun dans une case carrée large de son plus grand cercle extérieur plus "
                       "10\u00a0mm, des traits de coupe aux coins, rangée par rangée, sur autant de pages qu'il faut\u00a0; "
                       "chaque jeu passe les mêmes contrôles, et un jeu refusé, nommé par sa place, fait que rien "
                       "n'est écrit ni imprimé")},
    {"--mirror", "", OptionTarget::Switch(&HeadlessOptions::mirror),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "avec --export ou --print\u00a0: le dessin, étiquettes comprises, retourné de gauche à droite "
                       "autour du centre du réticule, qui reste en place, pour un film imprimé sur sa face arrière")},
    {"--negative", "", OptionTarget::Switch(&HeadlessOptions::negative),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "avec --export FICHIER.gbr\u00a0: un film négatif, le carré du réticule (ou la planche) "
                       "exposé et les traits clairs")},
    {"--calibration-page", "", OptionTarget::Switch(&HeadlessOptions::calibrationPage),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "avec --print ou --export FICHIER.pdf\u00a0: la page d'étalonnage au lieu du réticule, deux "
                       "règles de 150\u00a0mm à angle droit (l'une dans la largeur de la feuille, l'autre dans sa "
                       "hauteur), un carré de 100\u00a0mm, le nom de l'imprimante et la date\u00a0; elle n'est jamais "
                       "corrigée")},
    {"--calibrate", "", OptionTarget::Switch(&HeadlessOptions::calibrate),
     QT_TRANSLATE_NOOP("CommandLineUsage",
                       "enregistre pour la file --printer la correction tirée des règles mesurées sur la page "
                       "d'étalonnage (150 / longueur mesurée, de 0,95 à 1,05), dans la section «\u00a0Printer "
                       "Calibration\u00a0» du fichier de réglages\u00a0; chaque --print et chaque impression de la fenêtre "
                       "sur cette file l'appliquent ensuite, à la taille du dessin comme à la place de son centre")},
    {"--measured-x", QT_TRANSLATE_NOOP("CommandLineUsage", "MX"), OptionTarget::Measure(&HeadlessOptions::measuredX),
     QT_TRANSLATE_NOOP("CommandLineUsage", "avec --calibrate\u00a0: la longueur mesurée de la règle horizontale, en mm")},
    {"--measured-y", QT_TRANSLATE_NOOP("CommandLineUsage", "MY"), OptionTarget::Measure(&HeadlessOptions::measuredY),
     QT_TRANSLATE_NOOP("CommandLineUsage", "avec --calibrate\u00a0: la longueur mesurée de la règle verticale, en mm")},
    {"--reset", "", OptionTarget::Switch(&HeadlessOptions::reset),
     QT_TRANSLATE_NOOP("CommandLineUsage", "avec --calibrate\u00a0: retire la correction de la file --printer")},
    {"--dpi", QT_TRANSLATE_NOOP("CommandLineUsage", "N"), OptionTarget::Resolution(&HeadlessOptions::dpi),
     QT_TRANSLATE_NOOP("CommandLineUsage", "résolution du PNG en points par pouce, avec --export FICHIER.png seulement, de 1 à 19200 (défaut\u00a0: 1200)\u00a0; 19200 donnent un carré "
     "de 45354\u00a0pixels de côté, près des 2^31\u00a0pixels au-delà desquels bien des logiciels ne savent "
     "plus ouvrir une image")},
    {"--mono", "", OptionTarget::Switch(&HeadlessOptions::mono),
     QT_TRANSLATE_NOOP("CommandLineUsage", "avec --export FICHIER.png\u00a0: un PNG à 1 bit par pixel, noir ou blanc sans gris, pour les "
     "phototraceurs et les flasheuses")},
    {"--lang", QT_TRANSLATE_NOOP("CommandLineUsage", "LANGUE"), OptionTarget::Text(&HeadlessOptions::language),
     QT_TRANSLATE_NOOP("CommandLineUsage", "langue des textes, de la fenêtre comme de la ligne de commande\u00a0: fr (français) ou en "
     "(anglais)\u00a0; sans elle, le choix fait dans la fenêtre, sinon la langue de LANGUAGE, LC_ALL, "
     "LC_MESSAGES ou LANG\u00a0: le français pour le français, C, POSIX ou rien, l'anglais pour toute autre")},
    {"--help", "", OptionTarget::Switch(&HeadlessOptions::help), QT_TRANSLATE_NOOP("CommandLineUsage", "affiche cette aide")},
    {"-h", "", OptionTarget::Switch(&HeadlessOptions::help), QT_TRANSLATE_NOOP("CommandLineUsage", "comme --help")},
    {"--version", "", OptionTarget::Switch(&HeadlessOptions::version), QT_TRANSLATE_NOOP("CommandLineUsage", "affiche la version")},
};

const UsageExitCode kExitCodes[] = {
    {kDone, QT_TRANSLATE_NOOP("CommandLineUsage", "terminé")},
    {kCheckFailed, QT_TRANSLATE_NOOP("CommandLineUsage", "un contrôle a refusé les paramètres (rien n'est écrit ni imprimé)")},
    {kUsageError, QT_TRANSLATE_NOOP("CommandLineUsage", "erreur d'utilisation")},
    {kFileError, QT_TRANSLATE_NOOP("CommandLineUsage", "erreur de fichier ou d'impression (rien n'est imprimé)")},
    {kNoScreen, QT_TRANSLATE_NOOP("CommandLineUsage", "aucun écran pour la fenêtre (DISPLAY ou WAYLAND_DISPLAY)")},
    {kNoGpsFix, QT_TRANSLATE_NOOP("CommandLineUsage", "pas de position du GPS (gpsd absent, muet, sans fix ou illisible)")},
};

constexpr std::size_t kLineWidth = 79;

// The width on a terminal of UTF-8 text: its code points.
std::size_t Columns(const std::string& text)
{
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// A text of the table in the language the program speaks.
std::string Usage(const char* text)
{
    return QCoreApplication::translate("CommandLineUsage", text).toStdString();
}

// Appends text to out, wrapped into lines that start at column indent; the first line
// goes on from column `column`.
void AppendWrapped(std::string* out, const std::string& text, std::size_t indent, std::size_t column)
{
    bool lineEmpty = true;
    for (const std::string& group : UnbreakableGroups(text.c_str())) {
        const std::size_t width = Columns(group);
        if (!lineEmpty && column + 1 + width > kLineWidth) {
            *out += '\n' + std::string(indent, ' ');
            column = indent;
            lineEmpty = true;
        }
        if (!lineEmpty) {
            *out += ' ';
            ++column;
        }
        *out += group;
        column += width;
        lineEmpty = false;
    }
    *out += '\n';
}

std::string OptionLabel(const UsageOption& option)
{
    return *option.value ? std::string(option.name) + ' ' + Usage(option.value) : std::string(option.name);
}

}  // namespace

std::vector<std::string> UnbreakableGroups(const char* text)
{
    std::vector<std::string> groups;
    bool glueNext = false;
    const std::string_view all(text);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find(' ', start), all.size());
        const std::string_view word = all.substr(start, end - start);
        start = end + 1;
        if (word.empty())
            continue;
        const bool sign = word == ":" || word == ";" || word == "!" || word == "?" || word == "»";
        if (!groups.empty() && (sign || glueNext))
            groups.back() += ' ' + std::string(word);
        else
            groups.emplace_back(word);
        glueNext = word == "«";
    }
    return groups;
}

std::span<const char* const> UsageForms()
{
    return kForms;
}

const char* UsageSummary()
{
    return kSummary;
}

std::span<const UsageOption> UsageOptions()
{
    return kOptions;
}

std::span<const UsageExitCode> UsageExitCodes()
{
    return kExitCodes;
}

std::string HelpText()
{
    std::string out = Usage(QT_TRANSLATE_NOOP("CommandLineUsage", "Utilisation\u00a0:")) + '\n';
    for (const char* form : kForms)
        out += "  quarnel1 " + Usage(form) + '\n';
    out += '\n';
    AppendWrapped(&out, Usage(kSummary), 0, 0);

    // The options' texts start in one column, after the longest label that leaves them room.
    constexpr std::size_t kMaxLabel = 24;
    std::size_t textColumn = 0;
    for (const UsageOption& option : kOptions)
        if (const std::size_t width = Columns(OptionLabel(option)); width <= kMaxLabel)
            textColumn = std::max(textColumn, 2 + width + 2);
    out += '\n' + Usage(QT_TRANSLATE_NOOP("CommandLineUsage", "Options\u00a0:")) + '\n';
    for (const UsageOption& option : kOptions) {
        const std::string label = "  " + OptionLabel(option);
        out += label;
        std::size_t column = Columns(label);
        if (column + 1 > textColumn) {
            out += '\n';
            column = 0;
        }
        out += std::string(textColumn - column, ' ');
        AppendWrapped(&out, Usage(option.text), textColumn, textColumn);
    }

    out += '\n' + Usage(QT_TRANSLATE_NOOP("CommandLineUsage", "Codes de sortie\u00a0:")) + '\n';
    for (const UsageExitCode& exit : kExitCodes) {
        const std::string label = "  " + std::to_string(exit.code) + "  ";
        out += label;
        AppendWrapped(&out, Usage(exit.text), label.size(), label.size());
    }
    return out;
}
