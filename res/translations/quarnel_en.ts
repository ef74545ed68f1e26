<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Quarnel  Version 2.0  pour Windows 95</source>
        <translation>Quarnel  Version 2.0  for Windows 95</translation>
    </message>
    <message>
        <source>Projet Quarnel, astronomie amateur</source>
        <translation>The Quarnel project, for amateur astronomers</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Étoiles du pôle calculées de 1900 à 2050</source>
        <translation>Pole stars computed from 1900 to 2050</translation>
    </message>
    <message>
        <source>Textes en français</source>
        <translation>Texts in English</translation>
    </message>
    <message>
        <source>Logiciel libre</source>
        <translation>Free software</translation>
    </message>
    <message>
        <source>Édition 2026</source>
        <translation>2026 edition</translation>
    </message>
    <message>
        <source>Réticules de viseur polaire, imprimés à 1:1</source>
        <translation>Polar scope reticles, printed at 1:1</translation>
    </message>
    <message>
        <source> A propos de Quarnel</source>
        <translation> About Quarnel</translation>
    </message>
</context>
<context>
    <name>CCalibrationDlg</name>
    <message>
        <source>Aucune imprimante n&apos;est installée.</source>
        <translation>No printer is installed.</translation>
    </message>
    <message>
        <source>Enregistrée&#xa0;: %1.</source>
        <translation>Stored: %1.</translation>
    </message>
    <message>
        <source>Aucune correction enregistrée&#xa0;: l&apos;imprimante imprime la page telle qu&apos;elle la reçoit.</source>
        <translation>No correction stored: the printer prints the page as it receives it.</translation>
    </message>
    <message>
        <source>Étalonnage de l&apos;imprimante</source>
        <translation>Printer calibration</translation>
    </message>
    <message>
        <source>La zone imprimable de «&#xa0;%1&#xa0;» est trop petite pour la page d&apos;étalonnage.</source>
        <translation>The printable area of “%1” is too small for the calibration page.</translation>
    </message>
    <message>
        <source>La page d&apos;étalonnage est partie vers «&#xa0;%1&#xa0;». Mesurez ses deux règles, puis tapez leurs longueurs.</source>
        <translation>The calibration page has gone to “%1”. Measure its two rulers, then type their lengths.</translation>
    </message>
    <message>
        <source>La page d&apos;étalonnage n&apos;a pas pu être imprimée sur «&#xa0;%1&#xa0;».</source>
        <translation>The calibration page could not be printed on “%1”.</translation>
    </message>
    <message>
        <source>La page d&apos;étalonnage n&apos;a pas pu être imprimée sur «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>The calibration page could not be printed on “%1”: %2.</translation>
    </message>
    <message>
        <source>La correction n&apos;est pas enregistrée&#xa0;: %1.</source>
        <translation>The correction is not stored: %1.</translation>
    </message>
    <message>
        <source>La correction enregistrée est illisible et n&apos;est pas appliquée&#xa0;: enregistrez une nouvelle mesure, ou supprimez la correction.</source>
        <translation>The stored correction cannot be read and is not applied: store a new measurement, or remove the correction.</translation>
    </message>
    <message>
        <source>La correction n&apos;est pas supprimée&#xa0;: %1.</source>
        <translation>The correction is not removed: %1.</translation>
    </message>
</context>
<context>
    <name>CGpsPlaceCtrl</name>
    <message>
        <source>Position du &amp;GPS</source>
        <translation>Position from &amp;GPS</translation>
    </message>
    <message>
        <source>Lit la longitude, la latitude et l&apos;heure du récepteur GPS par gpsd</source>
        <translation>Reads the longitude, latitude and time of the GPS receiver through gpsd</translation>
    </message>
    <message>
        <source>Attente d&apos;une position de gpsd (%1), %2&#xa0;s au plus…</source>
        <translation>Waiting for a position from gpsd (%1), %2 s at most…</translation>
    </message>
    <message>
        <source>Fix 3D</source>
        <translation>3D fix</translation>
    </message>
    <message>
        <source>Fix 2D</source>
        <translation>2D fix</translation>
    </message>
    <message>
        <source>1 satellite</source>
        <translation>1 satellite</translation>
    </message>
    <message>
        <source>%1 satellites</source>
        <translation>%1 satellites</translation>
    </message>
    <message>
        <source>erreur ± %1&#xa0;m</source>
        <translation>error ± %1 m</translation>
    </message>
    <message>
        <source>Horloge de la machine à l&apos;heure du GPS (écart %1).</source>
        <translation>The computer&apos;s clock agrees with the GPS time (within %1).</translation>
    </message>
    <message>
        <source>Horloge de la machine en retard de %1 sur le GPS.</source>
        <translation>The computer&apos;s clock is %1 behind the GPS.</translation>
    </message>
    <message>
        <source>Horloge de la machine en avance de %1 sur le GPS.</source>
        <translation>The computer&apos;s clock is %1 ahead of the GPS.</translation>
    </message>
    <message>
        <source>Pas de position du GPS&#xa0;: %1.</source>
        <translation>No position from the GPS: %1.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Taille de l&apos;écran estimée&#xa0;: Fichier &gt; Étalonner l&apos;écran…</source>
        <translation>Screen size guessed: File &gt; Calibrate Screen…</translation>
    </message>
    <message>
        <source>PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg|PNG (*.png)|*.png|Film Gerber (*.gbr)|*.gbr|</source>
        <translation>PDF (*.pdf)|*.pdf|SVG (*.svg)|*.svg|PNG (*.png)|*.png|Gerber film (*.gbr)|*.gbr|</translation>
    </message>
    <message>
        <source>l&apos;extension doit être .pdf, .svg, .png ou .gbr</source>
        <translation>the extension must be .pdf, .svg, .png or .gbr</translation>
    </message>
    <message>
        <source>Le réticule n&apos;a pas pu être exporté dans «&#xa0;%1&#xa0;»&#xa0;: %2.</source>
        <translation>The reticle could not be exported to “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>CPrintDialog</name>
    <message>
        <source>Réticule</source>
        <translation>Reticle</translation>
    </message>
    <message>
        <source>Imprimer en &amp;miroir (pour un film imprimé sur sa face arrière)</source>
        <translation>Print &amp;mirrored (for film printed on its back)</translation>
    </message>
    <message>
        <source>Étalonnage&#xa0;:</source>
        <translation>Calibration:</translation>
    </message>
    <message>
        <source>aucune correction enregistrée</source>
        <translation>no correction stored</translation>
    </message>
    <message>
        <source>Miroir&#xa0;:</source>
        <translation>Mirror:</translation>
    </message>
    <message>
        <source>oui&#xa0;: le réticule sera imprimé à l&apos;envers (onglet «&#xa0;Réticule&#xa0;»)</source>
        <translation>yes: the reticle will be printed mirrored (“Reticle” tab)</translation>
    </message>
    <message>
        <source>non</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>CScreenCalibrationDlg</name>
    <message>
        <source>Étalonnage de l&apos;écran</source>
        <translation>Screen Calibration</translation>
    </message>
    <message>
        <source>Posez une règle sur l&apos;écran, le long de la barre&#xa0;: elle devrait mesurer %1&#xa0;mm. Tapez la longueur que vous lisez, puis «&#xa0;Enregistrer&#xa0;». La vue agrandie prend alors la vraie taille sur cet écran.</source>
        <translation>Lay a ruler on the screen along the bar: it should measure %1 mm. Type the length you read, then “Save”. The enlarged view then has its true size on this screen.</translation>
    </message>
    <message>
        <source>par exemple 98,5</source>
        <translation>for example 98.5</translation>
    </message>
    <message>
        <source>Longueur &amp;mesurée (mm)&#xa0;:</source>
        <translation>&amp;Measured length (mm):</translation>
    </message>
    <message>
        <source>&amp;Enregistrer</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Revenir à la taille annoncée</source>
        <translation>&amp;Reset to the Reported Size</translation>
    </message>
    <message>
        <source>L&apos;écran «&#xa0;%1&#xa0;» est étalonné&#xa0;: %2 pixels par pouce.</source>
        <translation>The screen “%1” is calibrated: %2 pixels per inch.</translation>
    </message>
    <message>
        <source>L&apos;écran «&#xa0;%1&#xa0;» a la taille qu&apos;il annonce&#xa0;: %2 pixels par pouce.</source>
        <translation>The screen “%1” has the size it reports: %2 pixels per inch.</translation>
    </message>
    <message>
        <source>L&apos;écran «&#xa0;%1&#xa0;» n&apos;annonce pas de taille vraisemblable&#xa0;: elle est estimée à %2 pixels par pouce.</source>
        <translation>The screen “%1” reports no plausible size: it is guessed at %2 pixels per inch.</translation>
    </message>
    <message>
        <source>Tapez la longueur de la barre lue sur la règle, en millimètres (par exemple 98,5).</source>
        <translation>Type the bar&apos;s length as read on the ruler, in millimetres (for example 98.5).</translation>
    </message>
    <message>
        <source>Une barre de %1&#xa0;mm sur cet écran ne peut en mesurer %2&#xa0;: mesurez-la à nouveau.</source>
        <translation>A bar of %1 mm on this screen cannot measure %2: measure it again.</translation>
    </message>
    <message>
        <source>L&apos;étalonnage n&apos;a pas été enregistré&#xa0;: %1.</source>
        <translation>The calibration was not saved: %1.</translation>
    </message>
    <message>
        <source>L&apos;étalonnage n&apos;a pas été supprimé&#xa0;: %1.</source>
        <translation>The calibration was not removed: %1.</translation>
    </message>
</context>
<context>
    <name>CScrollView</name>
    <message>
        <source>Imprimé en miroir</source>
        <translation>Printed mirrored</translation>
    </message>
</context>
<context>
    <name>CSkyNightBox</name>
    <message>
        <source>La nuit</source>
        <translation>The night ahead</translation>
    </message>
    <message>
        <source>De l&apos;instant, toutes les 15 minutes, pendant 12 heures&#xa0;: l&apos;étoile polaire dans le viseur&#xa0;; ▶ marque maintenant.</source>
        <translation>From the chosen time, every 15 minutes for 12 hours: the pole star in the polar scope; ▶ marks now.</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Hauteur</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>&amp;Imprimer la nuit…</source>
        <translation>&amp;Print the night…</translation>
    </message>
    <message>
        <source>Il n&apos;y a pas encore de nuit à imprimer&#xa0;: confirmez les paramètres et indiquez le lieu.</source>
        <translation>There is no night to print yet: confirm the parameters and enter your location.</translation>
    </message>
    <message>
        <source>Imprimer la nuit</source>
        <translation>Print the night</translation>
    </message>
</context>
<context>
    <name>CSkyReticleCtrl</name>
    <message>
        <source>l&apos;étoile ici</source>
        <translation>the star here</translation>
    </message>
    <message>
        <source>haut</source>
        <translation>up</translation>
    </message>
</context>
<context>
    <name>CSkyWnd</name>
    <message>
        <source>Position actuelle des étoiles</source>
        <translation>Current Position of the Stars</translation>
    </message>
    <message>
        <source>Lieu</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Longitude (degrés, positive vers l&apos;est)&#xa0;:</source>
        <translation>Longitude (degrees, positive east):</translation>
    </message>
    <message>
        <source>Latitude (degrés, positive vers le nord)&#xa0;:</source>
        <translation>Latitude (degrees, positive north):</translation>
    </message>
    <message>
        <source>Maintenant</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Temps universel&#xa0;:</source>
        <translation>Universal time:</translation>
    </message>
    <message>
        <source>Dans le viseur polaire</source>
        <translation>In the polar scope</translation>
    </message>
    <message>
        <source>Temps sidéral local&#xa0;:</source>
        <translation>Local sidereal time:</translation>
    </message>
    <message>
        <source>Position (heure d&apos;horloge)&#xa0;:</source>
        <translation>Clock position:</translation>
    </message>
    <message>
        <source>Rotation du réticule&#xa0;:</source>
        <translation>Reticle rotation:</translation>
    </message>
    <message>
        <source>Hauteur du pôle&#xa0;:</source>
        <translation>Pole altitude:</translation>
    </message>
    <message>
        <source>Réfraction au pôle&#xa0;:</source>
        <translation>Refraction at the pole:</translation>
    </message>
    <message>
        <source>Temps sidéral apparent IAU 2006/2000A (ERFA), UT1 pris égal à UTC (écart inférieur à 0,9&#xa0;s). Le dessin montre le réticule tel qu&apos;il apparaît dans le viseur, qui renverse l&apos;image.</source>
        <translation>IAU 2006/2000A apparent sidereal time (ERFA), with UT1 taken as UTC (they differ by less than 0.9 s). The drawing shows the reticle as seen in the polar scope, which inverts the image.</translation>
    </message>
    <message>
        <source> TU</source>
        <translation> UT</translation>
    </message>
    <message>
        <source>Aucun réticule n&apos;est encore calculé&#xa0;: choisissez «&#xa0;Quarnel&#xa0;» et confirmez les paramètres par OK.</source>
        <translation>No reticle has been computed yet: choose “Quarnel” and confirm the parameters with OK.</translation>
    </message>
    <message>
        <source>Lieu tiré du fuseau horaire de la machine (%1)&#xa0;: tapez le vôtre.</source>
        <translation>Location guessed from the computer&apos;s time zone (%1): enter your own.</translation>
    </message>
    <message>
        <source>celui de la machine (%1)</source>
        <translation>the computer&apos;s (%1)</translation>
    </message>
    <message>
        <source>&amp;Fuseau horaire&#xa0;:</source>
        <translation>Time &amp;zone:</translation>
    </message>
    <message>
        <source>Air, pour la réfraction</source>
        <translation>Air (for refraction)</translation>
    </message>
    <message>
        <source>&amp;Température (°C, de -60 à 50)&#xa0;:</source>
        <translation>&amp;Temperature (°C, -60 to 50):</translation>
    </message>
    <message>
        <source>&amp;Pression (hPa, de 300 à 1100)&#xa0;:</source>
        <translation>&amp;Pressure (hPa, 300 to 1100):</translation>
    </message>
    <message>
        <source>Date et heure du fuseau&#xa0;:</source>
        <translation>Local date and time:</translation>
    </message>
    <message>
        <source>Étoile vue, autour du pôle vrai&#xa0;:</source>
        <translation>Star as seen, relative to the true pole:</translation>
    </message>
    <message>
        <source>%1 (%2°), à %3′</source>
        <translation>%1 (%2°), at %3′</translation>
    </message>
    <message>
        <source>Angle horaire de σ Octantis&#xa0;:</source>
        <translation>Hour angle of σ Octantis:</translation>
    </message>
    <message>
        <source>Angle horaire de la Polaire&#xa0;:</source>
        <translation>Hour angle of Polaris:</translation>
    </message>
    <message>
        <source>%1&#xa0;h %2&#xa0;min %3&#xa0;s</source>
        <translation>%1 h %2 m %3 s</translation>
    </message>
    <message>
        <source>%1° dans le sens horaire</source>
        <translation>%1° clockwise</translation>
    </message>
    <message>
        <source>Lieu donné par le GPS.</source>
        <translation>Location from the GPS.</translation>
    </message>
    <message>
        <source>par exemple 2,35</source>
        <translation>for example 2.35</translation>
    </message>
    <message>
        <source>par exemple 48,85</source>
        <translation>for example 48.85</translation>
    </message>
</context>
<context>
    <name>CalibrationCommand</name>
    <message>
        <source>Étalonnage de l&apos;imprimante</source>
        <translation>Printer calibration</translation>
    </message>
    <message>
        <source>imprimante «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>printer “%1”: %2</translation>
    </message>
    <message>
        <source>%1 enregistrée</source>
        <translation>%1 stored</translation>
    </message>
    <message>
        <source>plus aucune correction</source>
        <translation>no correction left</translation>
    </message>
    <message>
        <source>correction illisible</source>
        <translation>unreadable correction</translation>
    </message>
    <message>
        <source>%1 retirée, plus aucune correction</source>
        <translation>%1 removed, no correction left</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Imprimer la &amp;page d&apos;étalonnage</source>
        <translation>Print the calibration &amp;page</translation>
    </message>
    <message>
        <source>&amp;Enregistrer la correction</source>
        <translation>&amp;Store the correction</translation>
    </message>
    <message>
        <source>&amp;Supprimer la correction</source>
        <translation>&amp;Remove the correction</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Imprimante&#xa0;:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Mesurez les deux règles de 150&#xa0;mm de la page imprimée&#xa0;:</source>
        <translation>Measure the two 150 mm rulers of the printed page:</translation>
    </message>
    <message>
        <source>Règle horizontale (largeur), en mm</source>
        <translation>Horizontal ruler (width), in mm</translation>
    </message>
    <message>
        <source>Règle verticale (hauteur), en mm</source>
        <translation>Vertical ruler (height), in mm</translation>
    </message>
    <message>
        <source>Étalonnage de l&apos;imprimante</source>
        <translation>Printer Calibration</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <source>Imprimante : aucune, page exportée dans un fichier</source>
        <translation>Printer: none, page exported to a file</translation>
    </message>
    <message>
        <source>Imprimante : « %1 »</source>
        <translation>Printer: “%1”</translation>
    </message>
    <message>
        <source>Étalonnage de l&apos;imprimante</source>
        <translation>Printer calibration</translation>
    </message>
    <message>
        <source>largeur : 150 mm</source>
        <translation>width: 150 mm</translation>
    </message>
    <message>
        <source>hauteur : 150 mm</source>
        <translation>height: 150 mm</translation>
    </message>
    <message>
        <source>carré de 100 mm</source>
        <translation>100 mm square</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Mesurez chaque règle d&apos;un bout à l&apos;autre, du trait 0 au trait 150,</source>
        <translation>Measure each ruler from end to end, from tick 0 to tick 150,</translation>
    </message>
    <message>
        <source>et donnez les deux longueurs trouvées, en millimètres, à l&apos;étalonnage.</source>
        <translation>then enter the two lengths, in millimetres, in the calibration dialog.</translation>
    </message>
</context>
<context>
    <name>CalibrationRequest</name>
    <message>
        <source>--calibrate ne se donne pas avec --stars, --sky, --export ni --print</source>
        <translation>--calibrate cannot be given with --stars, --sky, --export or --print</translation>
    </message>
    <message>
        <source>--calibrate attend --printer NOM</source>
        <translation>--calibrate needs --printer NAME</translation>
    </message>
    <message>
        <source>--calibrate attend soit --measured-x et --measured-y, soit --reset</source>
        <translation>--calibrate needs either --measured-x and --measured-y, or --reset</translation>
    </message>
    <message>
        <source>--calibrate attend les deux longueurs, --measured-x et --measured-y</source>
        <translation>--calibrate needs both lengths, --measured-x and --measured-y</translation>
    </message>
    <message>
        <source>--measured-x, --measured-y et --reset ne servent qu&apos;avec --calibrate</source>
        <translation>--measured-x, --measured-y and --reset are only for --calibrate</translation>
    </message>
    <message>
        <source>--calibration-page ne sert qu&apos;avec --print ou --export FICHIER.pdf</source>
        <translation>--calibration-page is only for --print or --export FILE.pdf</translation>
    </message>
    <message>
        <source>la page d&apos;étalonnage ne prend ni --params, ni --years, ni --mirror</source>
        <translation>the calibration page takes neither --params, --years nor --mirror</translation>
    </message>
    <message>
        <source>--mirror ne sert qu&apos;avec --export ou --print</source>
        <translation>--mirror is only for --export or --print</translation>
    </message>
    <message>
        <source>plusieurs --params et --years ne servent qu&apos;avec --export FICHIER.pdf ou --print</source>
        <translation>more than one --params, and --years, are only for --export FILE.pdf or --print</translation>
    </message>
    <message>
        <source>--year et --years ne se donnent pas ensemble</source>
        <translation>--year and --years cannot be given together</translation>
    </message>
    <message>
        <source>quarnel1: %1 ne sert pas avec %2</source>
        <translation>quarnel1: %1 cannot be used with %2</translation>
    </message>
</context>
<context>
    <name>CommandLineUsage</name>
    <message>
        <source>--stars [options]</source>
        <translation>--stars [options]</translation>
    </message>
    <message>
        <source>--export FICHIER.pdf|FICHIER.svg|FICHIER.png [options] [--dpi N]</source>
        <translation>--export FILE.pdf|FILE.svg|FILE.png [options] [--dpi N]</translation>
    </message>
    <message>
        <source>--print [--printer NOM] [options]</source>
        <translation>--print [--printer NAME] [options]</translation>
    </message>
    <message>
        <source>--sky --longitude L --latitude P [--at INSTANT] [options]</source>
        <translation>--sky --longitude L --latitude P [--at TIME] [options]</translation>
    </message>
    <message>
        <source>FICHIER</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>NOM</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>INSTANT</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>ouvre la fenêtre sans écran d&apos;accueil</source>
        <translation>opens the window without the splash screen</translation>
    </message>
    <message>
        <source>comme -Embedding</source>
        <translation>same as -Embedding</translation>
    </message>
    <message>
        <source>écrit les positions des étoiles (JSON) sur la sortie standard</source>
        <translation>writes the stars&apos; positions (JSON) to standard output</translation>
    </message>
    <message>
        <source>imprime le réticule à l&apos;échelle 1:1 comme «&#xa0;Imprimer&#xa0;» dans la fenêtre, une page nommée «&#xa0;Réticule&#xa0;», le centre à 30&#xa0;mm des bords gauche et haut de la zone imprimable de l&apos;imprimante</source>
        <translation>prints the reticle at 1:1 scale as “Print” in the window does: one page named “Reticle”, the centre 30&#xa0;mm from the left and top edges of the printer&apos;s printable area</translation>
    </message>
    <message>
        <source>la file d&apos;impression CUPS de --print (défaut&#xa0;: l&apos;imprimante par défaut)</source>
        <translation>the CUPS queue for --print (default: the default printer)</translation>
    </message>
    <message>
        <source>écrit en plus (JSON) où se tiennent les étoiles dans le viseur polaire à un instant&#xa0;: temps sidéral local, angle horaire et position en heures d&apos;horloge (12 en haut) de chaque étoile, angle dont tourner le motif imprimé, hauteur du pôle et réfraction&#xa0;; temps sidéral apparent IAU 2006/2000A (ERFA), UT1 pris égal à UTC (écart inférieur à 0,9&#xa0;s)</source>
        <translation>also writes (JSON) where the stars are in the polar scope at a given time: the local sidereal time, each star&apos;s hour angle and clock position (12 at the top), the angle by which to turn the printed pattern, the pole&apos;s altitude and the refraction; IAU 2006/2000A apparent sidereal time (ERFA), with UT1 taken as UTC (less than 0.9&#xa0;s apart)</translation>
    </message>
    <message>
        <source>longitude du lieu en degrés, positive à l&apos;est, de -180 à 180</source>
        <translation>longitude of your location in degrees, positive east, from -180 to 180</translation>
    </message>
    <message>
        <source>latitude du lieu en degrés, positive au nord, de -90 à 90, du côté de l&apos;équateur de l&apos;hémisphère choisi</source>
        <translation>latitude of your location in degrees, positive north, from -90 to 90, on the chosen hemisphere&apos;s side of the equator</translation>
    </message>
    <message>
        <source>date et heure ISO 8601&#xa0;: 2026-12-22T21:30, avec ou sans secondes, suivies de Z ou d&apos;un décalage (+01:00)&#xa0;; sans fuseau, l&apos;heure locale de la machine (défaut&#xa0;: maintenant)</source>
        <translation>ISO 8601 date and time: 2026-12-22T21:30, with or without seconds, followed by Z or an offset (+01:00); without one, the computer&apos;s local time (default: now)</translation>
    </message>
    <message>
        <source>focale du viseur polaire en mm, de 100 à 600 (défaut&#xa0;: 150)</source>
        <translation>focal length of the polar scope in mm, from 100 to 600 (default: 150)</translation>
    </message>
    <message>
        <source>diamètre du cercle intérieur en mm (défaut&#xa0;: 15)</source>
        <translation>diameter of the inner ring in mm (default: 15)</translation>
    </message>
    <message>
        <source>diamètre du cercle extérieur en mm (défaut&#xa0;: 20)</source>
        <translation>diameter of the outer ring in mm (default: 20)</translation>
    </message>
    <message>
        <source>hémisphère sud (défaut&#xa0;: nord)</source>
        <translation>southern hemisphere (default: northern)</translation>
    </message>
    <message>
        <source>avec --export FICHIER.png&#xa0;: un PNG à 1 bit par pixel, noir ou blanc sans gris, pour les phototraceurs et les flasheuses</source>
        <translation>with --export FILE.png: a 1-bit PNG, black or white with no grey, for photoplotters and imagesetters</translation>
    </message>
    <message>
        <source>affiche cette aide</source>
        <translation>shows this help</translation>
    </message>
    <message>
        <source>affiche la version</source>
        <translation>shows the version</translation>
    </message>
    <message>
        <source>terminé</source>
        <translation>done</translation>
    </message>
    <message>
        <source>un contrôle a refusé les paramètres (rien n&apos;est écrit ni imprimé)</source>
        <translation>a check refused the parameters (nothing is written or printed)</translation>
    </message>
    <message>
        <source>erreur d&apos;utilisation</source>
        <translation>usage error</translation>
    </message>
    <message>
        <source>erreur de fichier ou d&apos;impression (rien n&apos;est imprimé)</source>
        <translation>file or printing error (nothing is printed)</translation>
    </message>
    <message>
        <source>[-Embedding|-Automation] [--] [FICHIER]</source>
        <translation>[-Embedding|-Automation] [--] [FILE]</translation>
    </message>
    <message>
        <source>--params FICHIER.qnl [-Embedding|-Automation]</source>
        <translation>--params FILE.qnl [-Embedding|-Automation]</translation>
    </message>
    <message>
        <source>lit année, focale et diamètres d&apos;un fichier .qnl&#xa0;; les options données à côté l&apos;emportent&#xa0;; seule, ouvre la fenêtre avec ces paramètres appliqués</source>
        <translation>reads the year, focal length and diameters from a .qnl file; options given with it take precedence; on its own, opens the window with these parameters applied</translation>
    </message>
    <message>
        <source>résolution du PNG en points par pouce, avec --export FICHIER.png seulement, de 1 à 19200 (défaut&#xa0;: 1200)&#xa0;; 19200 donnent un carré de 45354&#xa0;pixels de côté, près des 2^31&#xa0;pixels au-delà desquels bien des logiciels ne savent plus ouvrir une image</source>
        <translation>resolution of the PNG in dots per inch, with --export FILE.png only, from 1 to 19200 (default: 1200); 19200 gives a square 45354 pixels wide, close to the 2^31 pixels beyond which many programs can no longer open an image</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>langue des textes, de la fenêtre comme de la ligne de commande&#xa0;: fr (français) ou en (anglais)&#xa0;; sans elle, le choix fait dans la fenêtre, sinon la langue de LANGUAGE, LC_ALL, LC_MESSAGES ou LANG&#xa0;: le français pour le français, C, POSIX ou rien, l&apos;anglais pour toute autre</source>
        <translation>language of the texts, in the window and on the command line: fr (French) or en (English); without it, the choice made in the window, else the language of LANGUAGE, LC_ALL, LC_MESSAGES or LANG: French for French, C, POSIX or none, English for any other</translation>
    </message>
    <message>
        <source>comme --help</source>
        <translation>same as --help</translation>
    </message>
    <message>
        <source>aucun écran pour la fenêtre (DISPLAY ou WAYLAND_DISPLAY)</source>
        <translation>no screen for the window (DISPLAY or WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Utilisation&#xa0;:</source>
        <translation>Usage:</translation>
    </message>
    <message>
        <source>Options&#xa0;:</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Codes de sortie&#xa0;:</source>
        <translation>Exit codes:</translation>
    </message>
    <message>
        <source>--sky --longitude L --latitude P --until INSTANT [--every MINUTES]</source>
        <translation>--sky --longitude L --latitude P --until TIME [--every MINUTES]</translation>
    </message>
    <message>
        <source>ouvre la fenêtre en vision nocturne&#xa0;: rouge sombre sur noir à l&apos;écran, l&apos;impression et les exports inchangés</source>
        <translation>opens the window in night vision: dark red on black on the screen; printing and exports unchanged</translation>
    </message>
    <message>
        <source>fuseau horaire IANA (Europe/Paris, America/New_York) où lire --at et --until sans décalage (défaut&#xa0;: celui de la machine)&#xa0;; une heure que le changement d&apos;heure saute ou répète est refusée, avec les décalages possibles</source>
        <translation>IANA time zone (Europe/Paris, America/New_York) in which --at and --until without an offset are read (default: the computer&apos;s); a time that a daylight-saving change skips or repeats is refused, with the possible offsets</translation>
    </message>
    <message>
        <source>la nuit&#xa0;: de --at (ou maintenant) jusqu&apos;à cet instant, un tableau JSON d&apos;un objet --sky par instant</source>
        <translation>the night: from --at (or now) until this time, a JSON array of one --sky object per step</translation>
    </message>
    <message>
        <source>pas de --until en minutes entières, de 1 à 1440 (défaut&#xa0;: 15)</source>
        <translation>step for --until in whole minutes, 1 to 1440 (default: 15)</translation>
    </message>
    <message>
        <source>sortie de --sky&#xa0;: json (défaut) ou csv, une ligne d&apos;en-tête puis une ligne par instant, pour un tableur</source>
        <translation>output of --sky: json (default) or csv (a header line, then one line per step, for a spreadsheet)</translation>
    </message>
    <message>
        <source>température de l&apos;air au lieu en °C, de -60 à 50, pour la réfraction de --sky (défaut&#xa0;: 15)</source>
        <translation>air temperature at your location in °C, -60 to 50, for the refraction of --sky (default: 15)</translation>
    </message>
    <message>
        <source>pression de l&apos;air au lieu en hPa, de 300 à 1100, pour la réfraction de --sky (défaut&#xa0;: 1013,25)</source>
        <translation>air pressure at your location in hPa, 300 to 1100, for the refraction of --sky (default: 1013.25)</translation>
    </message>
    <message>
        <source>année d&apos;utilisation, de 1900 à 2050 (défaut&#xa0;: l&apos;année en cours&#xa0;; avec --sky, celle de l&apos;instant)</source>
        <translation>year of use, 1900 to 2050 (default: the current year; with --sky, the year of the time given)</translation>
    </message>
    <message>
        <source>ZONE</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>MINUTES</source>
        <translation>MINUTES</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>HPA</source>
        <translation>HPA</translation>
    </message>
    <message>
        <source>avec --export ou --print&#xa0;: le dessin, étiquettes comprises, retourné de gauche à droite autour du centre du réticule, qui reste en place, pour un film imprimé sur sa face arrière</source>
        <translation>with --export or --print: the drawing, labels included, mirrored left to right about the reticle centre, which stays in place, for film printed on its back</translation>
    </message>
    <message>
        <source>avec --print ou --export FICHIER.pdf&#xa0;: la page d&apos;étalonnage au lieu du réticule, deux règles de 150&#xa0;mm à angle droit (l&apos;une dans la largeur de la feuille, l&apos;autre dans sa hauteur), un carré de 100&#xa0;mm, le nom de l&apos;imprimante et la date&#xa0;; elle n&apos;est jamais corrigée</source>
        <translation>with --print or --export FILE.pdf: the calibration page instead of the reticle: two 150&#xa0;mm rulers at right angles (one across the sheet, the other down it), a 100&#xa0;mm square, the printer&apos;s name and the date; it is never corrected</translation>
    </message>
    <message>
        <source>enregistre pour la file --printer la correction tirée des règles mesurées sur la page d&apos;étalonnage (150 / longueur mesurée, de 0,95 à 1,05), dans la section «&#xa0;Printer Calibration&#xa0;» du fichier de réglages&#xa0;; chaque --print et chaque impression de la fenêtre sur cette file l&apos;appliquent ensuite, à la taille du dessin comme à la place de son centre</source>
        <translation>stores for the --printer queue the correction derived from the rulers measured on the calibration page (150 / measured length, 0.95 to 1.05), in the “Printer Calibration” section of the settings file; every later --print and every print from the window on that queue applies it, both to the drawing&apos;s size and to the position of its centre</translation>
    </message>
    <message>
        <source>avec --calibrate&#xa0;: la longueur mesurée de la règle horizontale, en mm</source>
        <translation>with --calibrate: the measured length of the horizontal ruler, in mm</translation>
    </message>
    <message>
        <source>avec --calibrate&#xa0;: la longueur mesurée de la règle verticale, en mm</source>
        <translation>with --calibrate: the measured length of the vertical ruler, in mm</translation>
    </message>
    <message>
        <source>avec --calibrate&#xa0;: retire la correction de la file --printer</source>
        <translation>with --calibrate: removes the --printer queue&apos;s correction</translation>
    </message>
    <message>
        <source>--export FICHIER.pdf|--print --years A1-A2 [options]</source>
        <translation>--export FILE.pdf|--print --years Y1-Y2 [options]</translation>
    </message>
    <message>
        <source>--export FICHIER.pdf|--print --params FICHIER.qnl... [options]</source>
        <translation>--export FILE.pdf|--print --params FILE.qnl... [options]</translation>
    </message>
    <message>
        <source>--export FICHIER.pdf|--print [--printer NOM] --calibration-page</source>
        <translation>--export FILE.pdf|--print [--printer NAME] --calibration-page</translation>
    </message>
    <message>
        <source>--calibrate --printer NOM --measured-x MX --measured-y MY</source>
        <translation>--calibrate --printer NAME --measured-x MX --measured-y MY</translation>
    </message>
    <message>
        <source>--calibrate --printer NOM --reset</source>
        <translation>--calibrate --printer NAME --reset</translation>
    </message>
    <message>
        <source>A1-A2</source>
        <translation>Y1-Y2</translation>
    </message>
    <message>
        <source>MX</source>
        <translation>MX</translation>
    </message>
    <message>
        <source>MY</source>
        <translation>MY</translation>
    </message>
    <message>
        <source>Sans option, ouvre la fenêtre (avec FICHIER comme document, qui ne lui prête que son nom). Avec --params seule, ouvre la fenêtre et y applique les paramètres du fichier comme si la boîte de dialogue des paramètres avait été confirmée avec eux. «&#xa0;--&#xa0;» termine les options&#xa0;: ce qui suit est un nom de fichier, même s&apos;il commence par un tiret. Avec --stars, --sky, --export ou --print, calcule le réticule d&apos;un viseur polaire sans ouvrir de fenêtre, avec les contrôles de la boîte de dialogue des paramètres&#xa0;; chaque message de ces contrôles s&apos;écrit sur une ligne «&#xa0;titre: texte&#xa0;» de la sortie d&apos;erreur. Les valeurs se lisent comme les champs de la boîte de dialogue&#xa0;: un nombre décimal, des blancs ou des tabulations autour&#xa0;; le lieu, l&apos;air, les longueurs mesurées et --every prennent aussi la virgule décimale (148,5).</source>
        <translation>Without an option, opens the window (with FILE as its document, which only gives the window its title). With --params alone, opens the window and applies the file&apos;s parameters as if the parameters dialog had been confirmed with them. “--” ends the options: what follows is a file name, even if it starts with a dash. With --stars, --sky, --export or --print, computes the reticle of a polar scope without opening a window, with the checks of the parameters dialog; each message of these checks is written to standard error as one line “caption: text”. Values are read as the dialog&apos;s fields read them: a decimal number, with blanks or tabs around it; the location, the air, the measured lengths and --every also take a decimal comma (148,5).</translation>
    </message>
    <message>
        <source>--sky --gps [--gpsd HÔTE:PORT] [--gps-time] [options]</source>
        <translation>--sky --gps [--gpsd HOST:PORT] [--gps-time] [options]</translation>
    </message>
    <message>
        <source>--sky [...] --until INSTANT --export CARTE.pdf|.svg|.png|--print</source>
        <translation>--sky [...] --until TIME --export CARD.pdf|.svg|.png|--print</translation>
    </message>
    <message>
        <source>avec --sky&#xa0;: la longitude et la latitude du premier fix (2D ou 3D) du GPS, lu par gpsd&#xa0;; --longitude ou --latitude données l&apos;emportent&#xa0;; au plus 10&#xa0;s d&apos;attente&#xa0;; un écart de plus de 2&#xa0;s entre l&apos;heure du GPS et l&apos;horloge de la machine est signalé</source>
        <translation>with --sky: the longitude and latitude of the GPS&apos;s first fix (2D or 3D), read through gpsd; --longitude or --latitude, if given, take precedence; waits 10&#xa0;s at most; a difference of more than 2&#xa0;s between the GPS time and the computer&apos;s clock is reported</translation>
    </message>
    <message>
        <source>HÔTE:PORT</source>
        <translation>HOST:PORT</translation>
    </message>
    <message>
        <source>avec --gps&#xa0;: où écoute gpsd (défaut&#xa0;: GPSD_HOST et GPSD_PORT, sinon localhost:2947)</source>
        <translation>with --gps: where gpsd listens (default: GPSD_HOST and GPSD_PORT, else localhost:2947)</translation>
    </message>
    <message>
        <source>avec --gps&#xa0;: l&apos;instant est l&apos;heure du GPS, au lieu de --at ou de l&apos;horloge</source>
        <translation>with --gps: the time is the GPS&apos;s, instead of --at or the computer&apos;s clock</translation>
    </message>
    <message>
        <source>pas de position du GPS (gpsd absent, muet, sans fix ou illisible)</source>
        <translation>no position from the GPS (no gpsd, a silent one, no fix or an unreadable answer)</translation>
    </message>
    <message>
        <source>--export FICHIER.gbr [--negative] [--mirror] [options]</source>
        <translation>--export FILE.gbr [--negative] [--mirror] [options]</translation>
    </message>
    <message>
        <source>écrit le réticule à l&apos;échelle 1:1 selon l&apos;extension&#xa0;: .pdf, une page A4 portrait sans marges, le centre à 30&#xa0;mm des bords gauche et haut&#xa0;; .svg ou .png, un carré de 60&#xa0;mm de côté centré sur le réticule&#xa0;; .gbr, un film Gerber (RS-274X) pour phototraceur, en millimètres, le centre du réticule au centre du film&#xa0;; le fichier n&apos;est remplacé qu&apos;une fois complet</source>
        <translation>writes the reticle at a scale of 1:1 by the extension: .pdf, one A4 portrait page without margins, the centre 30 mm from the left and top edges; .svg or .png, a square of 60 mm a side centred on the reticle; .gbr, a Gerber (RS-274X) film for a photoplotter, in millimetres, the reticle&apos;s centre at the film&apos;s centre; the file is replaced only once it is whole</translation>
    </message>
    <message>
        <source>avec --export FICHIER.pdf, --export FICHIER.gbr ou --print&#xa0;: un réticule par année de A1 à A2 (de 1900 à 2050), les autres options partagées&#xa0;; --params donnée plusieurs fois fait de même un réticule par fichier (avec --years, un par fichier et par année). Les réticules vont à l&apos;échelle 1:1 sur une planche, chacun dans une case carrée large de son plus grand cercle extérieur plus 10&#xa0;mm, des traits de coupe aux coins, rangée par rangée, sur autant de pages qu&apos;il faut&#xa0;; chaque jeu passe les mêmes contrôles, et un jeu refusé, nommé par sa place, fait que rien n&apos;est écrit ni imprimé</source>
        <translation>with --export FILE.pdf, --export FILE.gbr or --print: one reticle a year from Y1 to Y2 (1900 to 2050), the other options shared; --params given more than once likewise makes one reticle a file (with --years, one a file and a year). The reticles go at 1:1 on a sheet, each in a square cell as wide as its largest outer ring plus 10 mm, with cut marks at the corners, row by row, on as many pages as needed; every set goes through the same checks, and a refused set, named by its place, means nothing is written or printed</translation>
    </message>
    <message>
        <source>avec --export FICHIER.gbr&#xa0;: un film négatif, le carré du réticule (ou la planche) exposé et les traits clairs</source>
        <translation>with --export FILE.gbr: a negative film, the reticle&apos;s square (or the sheet) exposed and the lines clear</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>quarnel1: --mono ne vaut que pour --export FICHIER.png</source>
        <translation>quarnel1: --mono is only for --export FILE.png</translation>
    </message>
    <message>
        <source>quarnel1: --dpi ne vaut que pour --export FICHIER.png</source>
        <translation>quarnel1: --dpi is only for --export FILE.png</translation>
    </message>
    <message>
        <source>quarnel1: %1&#xa0;: %2</source>
        <translation>quarnel1: %1: %2</translation>
    </message>
    <message>
        <source>quarnel1: --export&#xa0;: «&#xa0;%1&#xa0;»&#xa0;: l&apos;extension doit être .pdf, .svg, .png ou .gbr</source>
        <translation>quarnel1: --export: “%1”: the extension must be .pdf, .svg, .png or .gbr</translation>
    </message>
    <message>
        <source>quarnel1: --negative ne vaut que pour --export FICHIER.gbr</source>
        <translation>quarnel1: --negative is only for --export FILE.gbr</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>opération non permise</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>le fichier ou le dossier n&apos;existe pas</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>interrompu par un signal</source>
        <translation>interrupted by a signal</translation>
    </message>
    <message>
        <source>erreur du disque</source>
        <translation>disk error</translation>
    </message>
    <message>
        <source>le périphérique n&apos;existe pas ou n&apos;est pas prêt</source>
        <translation>the device does not exist or is not ready</translation>
    </message>
    <message>
        <source>le fichier n&apos;est pas ouvert</source>
        <translation>the file is not open</translation>
    </message>
    <message>
        <source>ressource momentanément indisponible</source>
        <translation>resource temporarily unavailable</translation>
    </message>
    <message>
        <source>mémoire insuffisante</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>la ressource est occupée</source>
        <translation>the resource is busy</translation>
    </message>
    <message>
        <source>le fichier existe déjà</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>le fichier et sa destination sont sur deux systèmes de fichiers différents</source>
        <translation>the file and its destination are on two different file systems</translation>
    </message>
    <message>
        <source>le périphérique n&apos;existe pas</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>opération invalide sur ce fichier</source>
        <translation>invalid operation on this file</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts sur le système</source>
        <translation>too many open files on the system</translation>
    </message>
    <message>
        <source>trop de fichiers ouverts par le programme</source>
        <translation>too many files open in the program</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un terminal</source>
        <translation>not a terminal</translation>
    </message>
    <message>
        <source>le fichier est un programme en cours d&apos;exécution</source>
        <translation>the file is a running program</translation>
    </message>
    <message>
        <source>fichier trop grand pour cet emplacement</source>
        <translation>file too large for this file system</translation>
    </message>
    <message>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>ce fichier ne permet pas de se déplacer</source>
        <translation>this file does not allow seeking</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>trop de liens vers le fichier</source>
        <translation>too many links to the file</translation>
    </message>
    <message>
        <source>le lecteur de l&apos;autre bout du tube est parti</source>
        <translation>the reader at the other end of the pipe has gone</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>aucun verrou disponible</source>
        <translation>no lock available</translation>
    </message>
    <message>
        <source>fonction non prise en charge par le système</source>
        <translation>function not supported by the system</translation>
    </message>
    <message>
        <source>le dossier n&apos;est pas vide</source>
        <translation>the folder is not empty</translation>
    </message>
    <message>
        <source>trop de liens symboliques à suivre (une boucle de liens&#xa0;?)</source>
        <translation>too many symbolic links to follow (a loop of links?)</translation>
    </message>
    <message>
        <source>le fichier est trop grand pour être lu</source>
        <translation>the file is too large to be read</translation>
    </message>
    <message>
        <source>opération non prise en charge par ce système de fichiers</source>
        <translation>operation not supported by this file system</translation>
    </message>
    <message>
        <source>le réseau est arrêté</source>
        <translation>the network is down</translation>
    </message>
    <message>
        <source>le réseau est injoignable</source>
        <translation>the network is unreachable</translation>
    </message>
    <message>
        <source>la connexion a été abandonnée</source>
        <translation>the connection was aborted</translation>
    </message>
    <message>
        <source>la connexion a été coupée par l&apos;autre côté</source>
        <translation>the connection was reset by the other side</translation>
    </message>
    <message>
        <source>mémoire tampon insuffisante</source>
        <translation>not enough buffer space</translation>
    </message>
    <message>
        <source>pas de connexion</source>
        <translation>not connected</translation>
    </message>
    <message>
        <source>délai d&apos;attente dépassé</source>
        <translation>timed out</translation>
    </message>
    <message>
        <source>connexion refusée</source>
        <translation>connection refused</translation>
    </message>
    <message>
        <source>la machine distante est arrêtée</source>
        <translation>the remote machine is down</translation>
    </message>
    <message>
        <source>la machine distante est injoignable</source>
        <translation>the remote machine is unreachable</translation>
    </message>
    <message>
        <source>le fichier distant n&apos;est plus valable</source>
        <translation>the remote file is no longer valid</translation>
    </message>
    <message>
        <source>quota de disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>opération annulée</source>
        <translation>operation cancelled</translation>
    </message>
    <message>
        <source>raison inconnue</source>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>erreur de lecture</source>
        <translation>read error</translation>
    </message>
    <message>
        <source>erreur d&apos;écriture</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>le système a refusé de l&apos;ouvrir</source>
        <translation>the system refused to open it</translation>
    </message>
    <message>
        <source>ressources du système épuisées (place, mémoire ou fichiers ouverts)</source>
        <translation>system resources exhausted (space, memory or open files)</translation>
    </message>
    <message>
        <source>le fichier écrit n&apos;a pas pu prendre la place de l&apos;ancien</source>
        <translation>the written file could not replace the old one</translation>
    </message>
    <message>
        <source>erreur de fichier n° %1</source>
        <translation>file error no. %1</translation>
    </message>
    <message>
        <source>erreur du système n° %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un dossier</source>
        <translation>“%1” is not a folder</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>le fichier est protégé en écriture</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>le dossier est protégé en écriture</source>
        <translation>the folder is write-protected</translation>
    </message>
    <message>
        <source>création impossible (%1)</source>
        <translation>cannot be created (%1)</translation>
    </message>
    <message>
        <source>écriture impossible (écriture incomplète)</source>
        <translation>cannot be written (incomplete write)</translation>
    </message>
    <message>
        <source>écriture impossible (%1)</source>
        <translation>cannot be written (%1)</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>son verrou «&#xa0;%1&#xa0;» ne peut pas être ouvert (%2)</source>
        <translation>its lock “%1” cannot be opened (%2)</translation>
    </message>
    <message>
        <source>son verrou «&#xa0;%1&#xa0;» n&apos;est pas un fichier ordinaire</source>
        <translation>its lock “%1” is not a regular file</translation>
    </message>
    <message>
        <source>son verrou «&#xa0;%1&#xa0;» ne peut pas être pris (%2)</source>
        <translation>its lock “%1” cannot be taken (%2)</translation>
    </message>
</context>
<context>
    <name>GerberExport</name>
    <message>
        <source>les réticules ne tiennent pas sur un film de %1&#xa0;mm de large</source>
        <translation>the reticles do not fit on a film %1 mm wide</translation>
    </message>
</context>
<context>
    <name>GpsPlace</name>
    <message>
        <source>quarnel1: --gpsd&#xa0;: %1</source>
        <translation>quarnel1: --gpsd: %1</translation>
    </message>
    <message>
        <source>quarnel1: --gps&#xa0;: %1</source>
        <translation>quarnel1: --gps: %1</translation>
    </message>
    <message>
        <source>quarnel1: l&apos;horloge de la machine retarde de %1 sur l&apos;heure du GPS</source>
        <translation>quarnel1: the computer&apos;s clock is %1 behind the GPS time</translation>
    </message>
    <message>
        <source>quarnel1: l&apos;horloge de la machine avance de %1 sur l&apos;heure du GPS</source>
        <translation>quarnel1: the computer&apos;s clock is %1 ahead of the GPS time</translation>
    </message>
    <message>
        <source>quarnel1: --gps-time&#xa0;: le GPS n&apos;a pas donné l&apos;heure avec sa position</source>
        <translation>quarnel1: --gps-time: the GPS gave no time with its position</translation>
    </message>
</context>
<context>
    <name>GpsdClient</name>
    <message>
        <source>un rapport de position (TPV) de gpsd n&apos;a pas de mode valable</source>
        <translation>a position report (TPV) of gpsd has no valid mode</translation>
    </message>
    <message>
        <source>gpsd donne une position dont la latitude ou la longitude n&apos;est pas un nombre</source>
        <translation>gpsd gives a position whose latitude or longitude is not a number</translation>
    </message>
    <message>
        <source>gpsd donne une position hors de la Terre (latitude %1°, longitude %2°)&#xa0;: elle n&apos;est pas prise</source>
        <translation>gpsd gives a position off the Earth (latitude %1°, longitude %2°): it is not taken</translation>
    </message>
    <message>
        <source>gpsd donne une heure illisible&#xa0;: «&#xa0;%1&#xa0;»</source>
        <translation>gpsd gives a time that cannot be read: “%1”</translation>
    </message>
    <message>
        <source>gpsd&#xa0;: la machine «&#xa0;%1&#xa0;» est inconnue</source>
        <translation>gpsd: the host “%1” is unknown</translation>
    </message>
    <message>
        <source>gpsd ne répond pas sur %1 (%2)&#xa0;: le démon gpsd est-il lancé&#xa0;?</source>
        <translation>gpsd does not answer on %1 (%2): is the gpsd daemon running?</translation>
    </message>
    <message>
        <source>le récepteur GPS de gpsd (%1) n&apos;a pas de position après %2&#xa0;s&#xa0;: il n&apos;a pas de fix (ciel dégagé, quelques minutes)</source>
        <translation>gpsd&apos;s GPS receiver (%1) has no position after %2 s: it has no fix (it needs open sky and a few minutes)</translation>
    </message>
    <message>
        <source>gpsd (%1) n&apos;a aucun récepteur GPS&#xa0;: aucune position en %2&#xa0;s</source>
        <translation>gpsd (%1) has no GPS receiver: no position in %2 s</translation>
    </message>
    <message>
        <source>gpsd (%1) n&apos;a envoyé aucune position en %2&#xa0;s</source>
        <translation>gpsd (%1) sent no position in %2 s</translation>
    </message>
    <message>
        <source>%1&#xa0;s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1&#xa0;min %2&#xa0;s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1&#xa0;h %2&#xa0;min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1&#xa0;j %2&#xa0;h</source>
        <translation>%1 d %2 h</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;»&#xa0;: un crochet n&apos;est pas fermé</source>
        <translation>“%1”: a bracket is not closed</translation>
    </message>
    <message>
        <source>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un port (de 1 à 65535)</source>
        <translation>%1: “%2” is not a port (1 to 65535)</translation>
    </message>
    <message>
        <source>gpsd a envoyé une ligne qui n&apos;est pas un objet JSON</source>
        <translation>gpsd sent a line that is not a JSON object</translation>
    </message>
    <message>
        <source>gpsd refuse la demande&#xa0;: «&#xa0;%1&#xa0;»</source>
        <translation>gpsd refuses the request: “%1”</translation>
    </message>
    <message>
        <source>gpsd (%1)&#xa0;: la demande n&apos;a pas pu être envoyée (%2)</source>
        <translation>gpsd (%1): the request could not be sent (%2)</translation>
    </message>
    <message>
        <source>ce qui répond sur %1 n&apos;est pas gpsd (sa première ligne n&apos;est pas sa version)</source>
        <translation>what answers on %1 is not gpsd (its first line is not its version)</translation>
    </message>
    <message>
        <source>gpsd (%1)&#xa0;: %2</source>
        <translation>gpsd (%1): %2</translation>
    </message>
    <message>
        <source>gpsd (%1) a envoyé une ligne démesurée (plus de %2&#xa0;octets)</source>
        <translation>gpsd (%1) sent an overlong line (more than %2 bytes)</translation>
    </message>
    <message>
        <source>gpsd (%1) a fermé la connexion avant d&apos;envoyer une position</source>
        <translation>gpsd (%1) closed the connection before sending a position</translation>
    </message>
    <message>
        <source>ce qui répond sur %1 n&apos;est pas gpsd (la connexion s&apos;est fermée sans un mot)</source>
        <translation>what answers on %1 is not gpsd (the connection closed without a word)</translation>
    </message>
    <message>
        <source>ce qui répond sur %1 n&apos;est pas gpsd (aucune version annoncée en %2&#xa0;s)</source>
        <translation>what answers on %1 is not gpsd (no version announced in %2 s)</translation>
    </message>
</context>
<context>
    <name>HeadlessCommand</name>
    <message>
        <source>quarnel1: --sky&#xa0;: %1</source>
        <translation>quarnel1: --sky: %1</translation>
    </message>
</context>
<context>
    <name>MainFrameResources</name>
    <message>
        <source>&amp;Fichier</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Imprimer...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>C&amp;onfiguration de l&apos;impression...</source>
        <translation>Print &amp;Setup...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Quarnel</source>
        <translation>Quarnel</translation>
    </message>
    <message>
        <source>&amp;Ciel</source>
        <translation>&amp;Sky</translation>
    </message>
    <message>
        <source>&amp;Position actuelle…</source>
        <translation>&amp;Current Position…</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Rubriques de l&apos;aide</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <source>&amp;A propos de Quarnel...</source>
        <translation>&amp;About Quarnel...</translation>
    </message>
    <message>
        <source>&amp;Vision nocturne	Ctrl+R</source>
        <translation>Night &amp;Vision	Ctrl+R</translation>
    </message>
    <message>
        <source>&amp;Langue : English</source>
        <translation>&amp;Language: français</translation>
    </message>
    <message>
        <source>É&amp;talonnage de l&apos;imprimante…</source>
        <translation>Printer &amp;Calibration…</translation>
    </message>
    <message>
        <source>&amp;Exporter…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>Étalonner l&apos;é&amp;cran…</source>
        <translation>Calibrate Scree&amp;n…</translation>
    </message>
</context>
<context>
    <name>NightCard</name>
    <message>
        <source>La nuit au viseur polaire</source>
        <translation>The night in the polar scope</translation>
    </message>
    <message>
        <source>Lieu : %1° %2, %3° %4</source>
        <translation>Place: %1° %2, %3° %4</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Fuseau : %1</source>
        <translation>Time zone: %1</translation>
    </message>
    <message>
        <source>Nuit du %1</source>
        <translation>Night of %1</translation>
    </message>
    <message>
        <source>Réticule : %1, focale %2 mm%3</source>
        <translation>Reticle: %1, focal length %2 mm%3</translation>
    </message>
    <message>
        <source>, sud</source>
        <translation>, south</translation>
    </message>
    <message>
        <source>Cercles : %1 et %2 mm</source>
        <translation>Rings: %1 and %2 mm</translation>
    </message>
    <message>
        <source>Air : %1 °C, %2 hPa</source>
        <translation>Air: %1 °C, %2 hPa</translation>
    </message>
    <message>
        <source>Motif tourné comme à %1</source>
        <translation>Pattern turned as at %1</translation>
    </message>
    <message>
        <source>● : l&apos;étoile polaire à chaque heure</source>
        <translation>● : the pole star at each hour</translation>
    </message>
    <message>
        <source>● : σ Octantis à chaque heure</source>
        <translation>● : σ Octantis at each hour</translation>
    </message>
    <message>
        <source>En haut : le côté du zénith</source>
        <translation>At the top: the side of the zenith</translation>
    </message>
    <message>
        <source> h</source>
        <translation>:00</translation>
    </message>
    <message>
        <source>Heure</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Horloge</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Angle h.</source>
        <translation>HA</translation>
    </message>
    <message>
        <source>Haut.</source>
        <translation>Alt.</translation>
    </message>
    <message>
        <source>le PNG n&apos;a pas pu être écrit</source>
        <translation>the PNG could not be written</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour une image de %1 × %2&#xa0;pixels</source>
        <translation>not enough memory for an image of %1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>NightCardCommand</name>
    <message>
        <source>quarnel1: --until&#xa0;: la nuit compte %1 lignes et la carte en tient %2&#xa0;: prenez un pas --every plus long ou une nuit plus courte</source>
        <translation>quarnel1: --until: the night has %1 rows and the card holds %2: choose a longer --every step or a shorter night</translation>
    </message>
    <message>
        <source>quarnel1: --dpi&#xa0;: la carte de la nuit s&apos;écrit à %1 points par pouce au plus</source>
        <translation>quarnel1: --dpi: the night&apos;s card is written at %1 dots per inch at most</translation>
    </message>
</context>
<context>
    <name>NightCardPrint</name>
    <message>
        <source>La zone imprimable de cette imprimante ne tient pas les %1 lignes de la nuit.</source>
        <translation>This printer&apos;s printable area does not hold the night&apos;s %1 rows.</translation>
    </message>
    <message>
        <source>Imprimer la nuit</source>
        <translation>Print the night</translation>
    </message>
</context>
<context>
    <name>OptionParser</name>
    <message>
        <source>quarnel1: l&apos;option %1 attend une valeur</source>
        <translation>quarnel1: option %1 needs a value</translation>
    </message>
    <message>
        <source>quarnel1: %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre</source>
        <translation>quarnel1: %1: “%2” is not a number</translation>
    </message>
    <message>
        <source>quarnel1: --dpi&#xa0;: «&#xa0;%1&#xa0;» dépasse la limite de %2 points par pouce (%3 × %3&#xa0;pixels&#xa0;; une image plus grande ne s&apos;ouvrirait pas dans bien des logiciels)</source>
        <translation>quarnel1: --dpi: “%1” is over the limit of %2 dots per inch (%3 × %3 pixels; a larger image would not open in many programs)</translation>
    </message>
    <message>
        <source>quarnel1: --dpi&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas un entier entre 1 et %2</source>
        <translation>quarnel1: --dpi: “%1” is not a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>quarnel1: option inconnue&#xa0;: %1 (voir --help)</source>
        <translation>quarnel1: unknown option: %1 (see --help)</translation>
    </message>
    <message>
        <source>quarnel1: l&apos;option %1 ne prend pas de valeur</source>
        <translation>quarnel1: option %1 takes no value</translation>
    </message>
    <message>
        <source>quarnel1: %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas écrit en UTF-8&#xa0;: le programme ne le prend pas, plutôt que d&apos;agir sous un autre nom</source>
        <translation>quarnel1: %1: “%2” is not written in UTF-8: the program does not take it, rather than act under another name</translation>
    </message>
    <message>
        <source>quarnel1: --lang&#xa0;: «&#xa0;%1&#xa0;» n&apos;est ni fr ni en</source>
        <translation>quarnel1: --lang: “%1” is neither fr nor en</translation>
    </message>
    <message>
        <source>quarnel1: --stars, --sky, --export ou --print est nécessaire (voir --help)</source>
        <translation>quarnel1: --stars, --sky, --export or --print is required (see --help)</translation>
    </message>
    <message>
        <source>quarnel1: --longitude, --latitude et --at ne servent qu&apos;avec --sky</source>
        <translation>quarnel1: --longitude, --latitude and --at are only for --sky</translation>
    </message>
    <message>
        <source>quarnel1: argument de trop&#xa0;: %1 (voir --help)</source>
        <translation>quarnel1: unexpected argument: %1 (see --help)</translation>
    </message>
    <message>
        <source>quarnel1: %1 ne sert qu&apos;à la fenêtre, sans --stars, --sky, --export ni --print</source>
        <translation>quarnel1: %1 is for the window only, without --stars, --sky, --export or --print</translation>
    </message>
    <message>
        <source>quarnel1: %1 ne sert qu&apos;avec --sky</source>
        <translation>quarnel1: %1 is only for --sky</translation>
    </message>
    <message>
        <source>quarnel1: --every ne sert qu&apos;avec --until</source>
        <translation>quarnel1: --every is only for --until</translation>
    </message>
    <message>
        <source>quarnel1: --tz ne sert qu&apos;avec --at ou --until</source>
        <translation>quarnel1: --tz is only for --at or --until</translation>
    </message>
    <message>
        <source>quarnel1: %1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre fini</source>
        <translation>quarnel1: %1: “%2” is not a finite number</translation>
    </message>
    <message>
        <source>quarnel1: l&apos;option %1 est donnée deux fois</source>
        <translation>quarnel1: option %1 is given twice</translation>
    </message>
    <message>
        <source>quarnel1: --printer ne sert qu&apos;avec --print, --calibrate ou --calibration-page</source>
        <translation>quarnel1: --printer is only for --print, --calibrate or --calibration-page</translation>
    </message>
    <message>
        <source>quarnel1: --gps ne sert qu&apos;avec --sky</source>
        <translation>quarnel1: --gps is only for --sky</translation>
    </message>
    <message>
        <source>quarnel1: %1 ne sert qu&apos;avec --gps</source>
        <translation>quarnel1: %1 is only for --gps</translation>
    </message>
    <message>
        <source>quarnel1: --gps-time et --at ne se donnent pas ensemble</source>
        <translation>quarnel1: --gps-time and --at cannot be given together</translation>
    </message>
    <message>
        <source>quarnel1: la carte de la nuit (--sky avec --export ou --print) attend --until</source>
        <translation>quarnel1: the night&apos;s card (--sky with --export or --print) needs --until</translation>
    </message>
    <message>
        <source>quarnel1: la carte de la nuit ne prend ni --mono ni --mirror</source>
        <translation>quarnel1: the night&apos;s card takes neither --mono nor --mirror</translation>
    </message>
    <message>
        <source>quarnel1: --sky attend --longitude et --latitude (ou --gps)</source>
        <translation>quarnel1: --sky needs --longitude and --latitude (or --gps)</translation>
    </message>
</context>
<context>
    <name>ParameterFile</name>
    <message>
        <source>lecture impossible (%1)</source>
        <translation>cannot be read (%1)</translation>
    </message>
    <message>
        <source>le fichier ne contient que %1&#xa0;octets, il en faut %2</source>
        <translation>the file holds only %1 bytes; %2 are needed</translation>
    </message>
</context>
<context>
    <name>PdfPages</name>
    <message>
        <source>le PDF n&apos;a pas pu être commencé</source>
        <translation>the PDF could not be started</translation>
    </message>
    <message>
        <source>la page %1 du PDF n&apos;a pas pu être commencée</source>
        <translation>page %1 of the PDF could not be started</translation>
    </message>
</context>
<context>
    <name>PngStreamWriter</name>
    <message>
        <source>mémoire insuffisante pour l&apos;encodeur PNG</source>
        <translation>not enough memory for the PNG encoder</translation>
    </message>
    <message>
        <source>le PNG n&apos;a pas pu être écrit</source>
        <translation>the PNG could not be written</translation>
    </message>
</context>
<context>
    <name>PolarScopeDialog</name>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Tout effacer</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Hémisphère Sud</source>
        <translation>Southern sky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Focale viseur polaire (mm)</source>
        <translation>Polar scope focal length (mm)</translation>
    </message>
    <message>
        <source>Diamètre intérieur (mm)</source>
        <translation>Inner diameter (mm)</translation>
    </message>
    <message>
        <source>Diamètre exterieur (mm)</source>
        <translation>Outer diameter (mm)</translation>
    </message>
    <message>
        <source>  Réticule de viseur polaire</source>
        <translation>  Polar scope reticle</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>l&apos;impression n&apos;est pas possible&#xa0;: %1</source>
        <translation>printing is not possible: %1</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>le serveur d&apos;impression a échoué (code IPP %1)</source>
        <translation>the print server failed (IPP code %1)</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression a refusé la demande (code IPP %1)</source>
        <translation>the print server refused the request (IPP code %1)</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression n&apos;a pas compris la demande</source>
        <translation>the print server did not understand the request</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression ne peut pas faire ce travail</source>
        <translation>the print server cannot do this job</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression a attendu trop longtemps</source>
        <translation>the print server waited too long</translation>
    </message>
    <message>
        <source>cette file d&apos;impression n&apos;existe plus</source>
        <translation>this print queue no longer exists</translation>
    </message>
    <message>
        <source>cette file d&apos;impression refuse les options du travail</source>
        <translation>this print queue refuses the job&apos;s options</translation>
    </message>
    <message>
        <source>erreur interne du serveur d&apos;impression</source>
        <translation>internal print server error</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression ne connaît pas cette demande</source>
        <translation>the print server does not know this request</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression ne parle pas cette version d&apos;IPP</source>
        <translation>the print server does not speak this version of IPP</translation>
    </message>
    <message>
        <source>l&apos;imprimante est en erreur</source>
        <translation>the printer is in error</translation>
    </message>
    <message>
        <source>erreur passagère du serveur d&apos;impression, réessayez</source>
        <translation>temporary print server error; try again</translation>
    </message>
    <message>
        <source>le travail a été annulé</source>
        <translation>the job was cancelled</translation>
    </message>
    <message>
        <source>la file d&apos;impression n&apos;accepte pas de travaux</source>
        <translation>the print queue does not accept jobs</translation>
    </message>
    <message>
        <source>l&apos;imprimante est désactivée</source>
        <translation>the printer is disabled</translation>
    </message>
    <message>
        <source>cette file d&apos;impression n&apos;existe pas</source>
        <translation>this print queue does not exist</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression ne répond pas</source>
        <translation>the print server does not answer</translation>
    </message>
    <message>
        <source>impression refusée sur cette file</source>
        <translation>printing refused on this queue</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression demande une authentification</source>
        <translation>the print server asks for authentication</translation>
    </message>
    <message>
        <source>authentification annulée</source>
        <translation>authentication cancelled</translation>
    </message>
    <message>
        <source>travail trop volumineux pour cette file</source>
        <translation>job too large for this queue</translation>
    </message>
    <message>
        <source>format de document refusé par cette file</source>
        <translation>document format refused by this queue</translation>
    </message>
    <message>
        <source>trop de travaux en attente</source>
        <translation>too many jobs waiting</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression est occupé</source>
        <translation>the print server is busy</translation>
    </message>
    <message>
        <source>la connexion chiffrée au serveur d&apos;impression a échoué</source>
        <translation>the encrypted connection to the print server failed</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression demande une connexion chiffrée</source>
        <translation>the print server asks for an encrypted connection</translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>le serveur d&apos;impression «&#xa0;%1&#xa0;» ne répond pas</source>
        <translation>the print server “%1” does not answer</translation>
    </message>
    <message>
        <source>le serveur d&apos;impression «&#xa0;%1&#xa0;» répond de façon incompréhensible</source>
        <translation>the print server “%1” gives an answer that cannot be understood</translation>
    </message>
    <message>
        <source>imprimante «&#xa0;%1&#xa0;»&#xa0;: %2</source>
        <translation>printer “%1”: %2</translation>
    </message>
    <message>
        <source>imprimante par défaut&#xa0;: %1</source>
        <translation>default printer: %1</translation>
    </message>
    <message>
        <source>imprimante par défaut&#xa0;: aucune n&apos;est définie (--printer NOM en choisit une)</source>
        <translation>default printer: none is set (--printer NAME chooses one)</translation>
    </message>
    <message>
        <source>cette file d&apos;impression n&apos;existe pas</source>
        <translation>no such print queue</translation>
    </message>
    <message>
        <source>l&apos;impression n&apos;a pas pu démarrer</source>
        <translation>printing could not start</translation>
    </message>
    <message>
        <source>l&apos;impression a échoué</source>
        <translation>printing failed</translation>
    </message>
</context>
<context>
    <name>PrintRequest</name>
    <message>
        <source>sa zone imprimable est trop petite pour la page d&apos;étalonnage</source>
        <translation>its printable area is too small for the calibration page</translation>
    </message>
    <message>
        <source>sa zone imprimable est trop petite pour une case de la planche</source>
        <translation>its printable area is too small for one cell of the sheet</translation>
    </message>
    <message>
        <source>sa zone imprimable est trop petite pour les %1 lignes de la nuit</source>
        <translation>its printable area is too small for the night&apos;s %1 rows</translation>
    </message>
</context>
<context>
    <name>PrinterCalibration</name>
    <message>
        <source>la longueur de la règle horizontale doit être un nombre positif de millimètres</source>
        <translation>the length of the horizontal ruler must be a positive number of millimetres</translation>
    </message>
    <message>
        <source>la règle horizontale mesurée à %1&#xa0;mm donnerait une correction de ×%2, hors de %3 à %4&#xa0;: une mesure aussi loin de 150&#xa0;mm vient d&apos;une règle mal lue, mesurez-la de 0 à 150</source>
        <translation>the horizontal ruler measured at %1 mm would give a correction of ×%2, outside %3 to %4: a measurement this far from 150 mm means the ruler was misread; measure it from 0 to 150</translation>
    </message>
    <message>
        <source>la longueur de la règle verticale doit être un nombre positif de millimètres</source>
        <translation>the length of the vertical ruler must be a positive number of millimetres</translation>
    </message>
    <message>
        <source>la règle verticale mesurée à %1&#xa0;mm donnerait une correction de ×%2, hors de %3 à %4&#xa0;: une mesure aussi loin de 150&#xa0;mm vient d&apos;une règle mal lue, mesurez-la de 0 à 150</source>
        <translation>the vertical ruler measured at %1 mm would give a correction of ×%2, outside %3 to %4: a measurement this far from 150 mm means the ruler was misread; measure it from 0 to 150</translation>
    </message>
    <message>
        <source>correction ×%1 en largeur, ×%2 en hauteur</source>
        <translation>correction ×%1 in width, ×%2 in height</translation>
    </message>
    <message>
        <source>la longueur de la règle horizontale n&apos;est pas un nombre fini de millimètres</source>
        <translation>the length of the horizontal ruler is not a finite number of millimetres</translation>
    </message>
    <message>
        <source>la longueur de la règle verticale n&apos;est pas un nombre fini de millimètres</source>
        <translation>the length of the vertical ruler is not a finite number of millimetres</translation>
    </message>
    <message>
        <source>la correction enregistrée est illisible et n&apos;est pas appliquée&#xa0;: étalonnez de nouveau l&apos;imprimante (--calibrate) ou effacez sa correction (--calibrate --reset)</source>
        <translation>the stored correction cannot be read and is not applied: calibrate the printer again (--calibrate) or remove its correction (--calibrate --reset)</translation>
    </message>
</context>
<context>
    <name>ProfileFile</name>
    <message>
        <source>les réglages n&apos;ont pas de dossier&#xa0;: ni XDG_CONFIG_HOME ni HOME ne donnent un chemin absolu, et aucun dossier personnel n&apos;est deviné à leur place</source>
        <translation>the settings have no folder: neither XDG_CONFIG_HOME nor HOME gives an absolute path, and no home folder is guessed in their place</translation>
    </message>
    <message>
        <source>le fichier de réglages «&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2</source>
        <translation>the settings file “%1” could not be written: %2</translation>
    </message>
    <message>
        <source>il dépasse %1&#xa0;octets, ce ne sont pas des réglages</source>
        <translation>it is larger than %1 bytes, too large for a settings file</translation>
    </message>
    <message>
        <source>c&apos;est un lien symbolique vers un fichier qui n&apos;existe pas, il n&apos;est pas suivi</source>
        <translation>it is a symbolic link to a file that does not exist, which is not followed</translation>
    </message>
    <message>
        <source>c&apos;est un lien symbolique vers un fichier qui n&apos;appartient pas à cet utilisateur, il n&apos;est pas suivi</source>
        <translation>it is a symbolic link to a file this user does not own, which is not followed</translation>
    </message>
    <message>
        <source>le fichier de réglages «&#xa0;%1&#xa0;» ne peut pas être lu&#xa0;: %2</source>
        <translation>the settings file “%1” cannot be read: %2</translation>
    </message>
    <message>
        <source>un autre programme le modifie depuis %1&#xa0;s</source>
        <translation>another program has been changing it for %1 s</translation>
    </message>
    <message>
        <source>la modification le porterait au-delà de %1&#xa0;octets</source>
        <translation>the change would make it larger than %1 bytes</translation>
    </message>
</context>
<context>
    <name>ProfileSettings</name>
    <message>
        <source>la valeur est trop longue pour le fichier de réglages</source>
        <translation>the value is too long for the settings file</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>trop de liens symboliques à suivre (une boucle de liens&#xa0;?)</source>
        <translation>too many symbolic links to follow (a loop of links?)</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ouverture impossible (%1)</source>
        <translation>cannot be opened (%1)</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>ReticleExport</name>
    <message>
        <source>le SVG n&apos;a pas pu être commencé</source>
        <translation>the SVG could not be started</translation>
    </message>
    <message>
        <source>mémoire insuffisante pour une bande de %1 × %2&#xa0;pixels</source>
        <translation>not enough memory for a band of %1 × %2 pixels</translation>
    </message>
</context>
<context>
    <name>ReticleMessages</name>
    <message>
        <source>Réticule</source>
        <translation>Reticle</translation>
    </message>
    <message>
        <source>Zudidire</source>
        <translation>Zudidire</translation>
    </message>
    <message>
        <source>Les données correctes n&apos;ont pas été saisies !</source>
        <translation>The values entered are not valid.</translation>
    </message>
    <message>
        <source>La focale du viseur polaire doit être supérieure ou égale à 100mm et inférieure ou égale à 600mm !</source>
        <translation>The focal length of the polar scope must be from 100 mm to 600 mm.</translation>
    </message>
    <message>
        <source>L&apos;année doit être comprise entre 1900 et 2050 !</source>
        <translation>The year must be from 1900 to 2050.</translation>
    </message>
    <message>
        <source>Le diamètre du cercle extérieur doit être inférieur ou égal à 40 mm !</source>
        <translation>The diameter of the outer ring must be at most 40 mm.</translation>
    </message>
    <message>
        <source>Le diamètre du cercle extérieur doit être supérieur à 0 mm !</source>
        <translation>The diameter of the outer ring must be more than 0 mm.</translation>
    </message>
    <message>
        <source>Le diamètre du cercle intérieur doit être inférieur à ou égal à 40 mm !</source>
        <translation>The diameter of the inner ring must be at most 40 mm.</translation>
    </message>
    <message>
        <source>Le diamètre du cercle intérieur doit être supérieur ou égal à 10 mm !</source>
        <translation>The diameter of the inner ring must be at least 10 mm.</translation>
    </message>
    <message>
        <source>Le diamètre du cercle intérieur est ajusté au réticule !</source>
        <translation>The inner ring has been enlarged to fit the stars.</translation>
    </message>
    <message>
        <source>L&apos;instant n&apos;existe pas (date, heure ou seconde intercalaire) !</source>
        <translation>That time does not exist (check the date, the time of day or the leap second).</translation>
    </message>
    <message>
        <source>La longitude doit être comprise entre -180 et 180 degrés !</source>
        <translation>The longitude must be from -180 to 180 degrees.</translation>
    </message>
    <message>
        <source>La latitude doit être comprise entre -90 et 90 degrés !</source>
        <translation>The latitude must be from -90 to 90 degrees.</translation>
    </message>
    <message>
        <source>Dans l&apos;hémisphère nord, la latitude doit être positive ou nulle !</source>
        <translation>In the northern hemisphere, the latitude must be positive or zero.</translation>
    </message>
    <message>
        <source>Dans l&apos;hémisphère sud, la latitude doit être négative ou nulle !</source>
        <translation>In the southern hemisphere, the latitude must be negative or zero.</translation>
    </message>
    <message>
        <source>La température doit être comprise entre -60 et 50 °C !</source>
        <translation>The temperature must be from -60 to 50 °C.</translation>
    </message>
    <message>
        <source>La pression doit être comprise entre 300 et 1100 hPa !</source>
        <translation>The pressure must be from 300 to 1100 hPa.</translation>
    </message>
    <message>
        <source>Le pas doit être un nombre entier de minutes de 1 à 1440 !</source>
        <translation>The step must be a whole number of minutes from 1 to 1440.</translation>
    </message>
    <message>
        <source>La fin doit être un instant qui ne précède pas le début, à au plus 10000 pas de lui !</source>
        <translation>The end must be a time no earlier than the start and at most 10000 steps after it.</translation>
    </message>
</context>
<context>
    <name>ReticleYear</name>
    <message>
        <source>l&apos;instant est en %1&#xa0;; le réticule est celui d&apos;une année de %2 à %3&#xa0;: choisissez-la avec --year</source>
        <translation>the time is in %1; the reticle must be drawn for a year from %2 to %3: choose it with --year</translation>
    </message>
    <message>
        <source>le réticule est celui de %1&#xa0;; l&apos;étoile polaire s&apos;en écarte de %2 ′</source>
        <translation>the reticle is drawn for %1; the pole star has moved %2 ′ from its mark</translation>
    </message>
</context>
<context>
    <name>SheetRun</name>
    <message>
        <source>année %1</source>
        <translation>year %1</translation>
    </message>
    <message>
        <source>jeu %1 sur %2 (%3)</source>
        <translation>set %1 of %2 (%3)</translation>
    </message>
    <message>
        <source>messages des contrôles</source>
        <translation>messages from the checks</translation>
    </message>
    <message>
        <source>refusé par les contrôles</source>
        <translation>refused by the checks</translation>
    </message>
    <message>
        <source>la page d&apos;étalonnage ne s&apos;exporte qu&apos;en PDF (--export FICHIER.pdf)</source>
        <translation>the calibration page is exported as PDF only (--export FILE.pdf)</translation>
    </message>
    <message>
        <source>quarnel1: %1&#xa0;: </source>
        <translation>quarnel1: %1: </translation>
    </message>
    <message>
        <source>%1&#xa0;: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>une planche de réticules ne s&apos;exporte qu&apos;en PDF ou en Gerber (--export FICHIER.pdf ou FICHIER.gbr)</source>
        <translation>a sheet of reticles is exported as PDF or Gerber only (--export FILE.pdf or FILE.gbr)</translation>
    </message>
</context>
<context>
    <name>SkyInstant</name>
    <message>
        <source>la date %1 n&apos;existe pas (les mois vont de 01 à 12)</source>
        <translation>the date %1 does not exist (the months go from 01 to 12)</translation>
    </message>
    <message>
        <source>la date %1 n&apos;existe pas (%2 %3 a %4 jours)</source>
        <translation>the date %1 does not exist (%2 %3 has %4 days)</translation>
    </message>
    <message>
        <source>les horloges passent de %1 à %2 (de %3 à %4)</source>
        <translation>the clocks go forward from %1 to %2 (from %3 to %4)</translation>
    </message>
    <message>
        <source>les horloges reviennent de %1 à %2 (de %3 à %4)</source>
        <translation>the clocks go back from %1 to %2 (from %3 to %4)</translation>
    </message>
    <message>
        <source>%1 n&apos;existe pas à l&apos;heure de %2&#xa0;: au changement d&apos;heure, %3</source>
        <translation>%1 does not exist in %2 (daylight-saving change: %3)</translation>
    </message>
    <message>
        <source>%1 existe deux fois à l&apos;heure de %2&#xa0;: au changement d&apos;heure, %3&#xa0;; écrivez %4 (la première fois) ou %5 (la seconde)</source>
        <translation>%1 occurs twice in %2 (daylight-saving change: %3); write %4 (the first time) or %5 (the second)</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une date et heure ISO 8601 (par exemple 2026-12-22T21:30, 2026-12-22T20:30Z ou 2026-12-22T21:30+01:00)</source>
        <translation>this is not an ISO 8601 date and time (for example 2026-12-22T21:30, 2026-12-22T20:30Z or 2026-12-22T21:30+01:00)</translation>
    </message>
    <message>
        <source>l&apos;heure %1 n&apos;existe pas (de 00:00:00 à 23:59:59, ou la seconde 60 d&apos;une seconde intercalaire)</source>
        <translation>the time %1 does not exist (from 00:00:00 to 23:59:59, or second 60 of a leap second)</translation>
    </message>
    <message>
        <source>le décalage %1 n&apos;existe pas (de -18:00 à +18:00)</source>
        <translation>the offset %1 does not exist (from -18:00 to +18:00)</translation>
    </message>
    <message>
        <source>le fuseau horaire «&#xa0;%1&#xa0;» est inconnu (un nom de la base IANA, par exemple Europe/Paris ou America/New_York)</source>
        <translation>the time zone “%1” is unknown (use a name from the IANA database, for example Europe/Paris or America/New_York)</translation>
    </message>
    <message>
        <source>le fuseau horaire «&#xa0;%1&#xa0;» est inconnu&#xa0;; les noms proches&#xa0;: %2</source>
        <translation>the time zone “%1” is unknown; similar names: %2</translation>
    </message>
</context>
<context>
    <name>SkyModel</name>
    <message>
        <source>L&apos;instant choisi ne se lit pas&#xa0;: %1.</source>
        <translation>The chosen time cannot be read: %1.</translation>
    </message>
    <message>
        <source>Indiquez la longitude et la latitude du lieu.</source>
        <translation>Enter the longitude and latitude of your location.</translation>
    </message>
    <message>
        <source>La longitude n&apos;est pas un nombre&#xa0;: des degrés, positifs à l&apos;est (2,35 ou 2.35).</source>
        <translation>The longitude is not a number: degrees, positive to the east (2.35).</translation>
    </message>
    <message>
        <source>La latitude n&apos;est pas un nombre&#xa0;: des degrés, positifs au nord (48,85 ou 48.85).</source>
        <translation>The latitude is not a number: degrees, positive to the north (48.85).</translation>
    </message>
    <message>
        <source>La température n&apos;est pas un nombre&#xa0;: des degrés Celsius, de -60 à 50 (-5,5 ou -5.5).</source>
        <translation>The temperature is not a number: degrees Celsius, -60 to 50 (-5.5).</translation>
    </message>
    <message>
        <source>La pression n&apos;est pas un nombre&#xa0;: des hectopascals, de 300 à 1100 (1013,25 ou 1013.25).</source>
        <translation>The pressure is not a number: hectopascals, 300 to 1100 (1013.25).</translation>
    </message>
</context>
<context>
    <name>SkyNotes</name>
    <message>
        <source>Les secondes intercalaires de cette année ne sont pas connues&#xa0;: le temps terrestre est extrapolé.</source>
        <translation>This year&apos;s leap seconds are not known: terrestrial time is extrapolated.</translation>
    </message>
    <message>
        <source>L&apos;étoile polaire est sous l&apos;horizon&#xa0;: elle ne peut pas être vue.</source>
        <translation>The pole star is below the horizon: it cannot be seen.</translation>
    </message>
</context>
<context>
    <name>SkyRequest</name>
    <message>
        <source>quarnel1: %1&#xa0;: «&#xa0;%2&#xa0;»&#xa0;: %3</source>
        <translation>quarnel1: %1: “%2”: %3</translation>
    </message>
    <message>
        <source>les formats sont json et csv</source>
        <translation>the formats are json and csv</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>elle est fermée</source>
        <translation>it is closed</translation>
    </message>
    <message>
        <source>quarnel1: erreur d&apos;écriture sur la sortie standard&#xa0;: %1</source>
        <translation>quarnel1: write error on standard output: %1</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Version 2 - Echelle 1:1

Quarne


Quarnel1.Document
Quarne Document</source>
        <translation>Version 2 - Scale 1:1

Quarne


Quarnel1.Document
Quarne Document</translation>
    </message>
    <message>
        <source>Réticule</source>
        <translation>Reticle</translation>
    </message>
    <message>
        <source>Réticule (*.qnl) | *.qnl |</source>
        <translation>Reticle (*.qnl) | *.qnl |</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être lu : %2.</source>
        <translation>The file “%1” could not be read: %2.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être enregistré : %2.</source>
        <translation>The file “%1” could not be saved: %2.</translation>
    </message>
    <message>
        <source>quarnel1: aucun écran : la variable DISPLAY n&apos;est pas définie.</source>
        <translation>quarnel1: no screen: the DISPLAY variable is not set.</translation>
    </message>
    <message>
        <source>Réticule de viseur polaire
Réticule</source>
        <translation>Polar scope reticle
Reticle</translation>
    </message>
    <message>
        <source>
Moins 1 an</source>
        <translation>
One year earlier</translation>
    </message>
    <message>
        <source>
Focale viseur polaire - 1 mm</source>
        <translation>
Focal length 1 mm shorter</translation>
    </message>
    <message>
        <source>
Diamètre cercle intérieur - 1 mm</source>
        <translation>
Inner ring 1 mm smaller</translation>
    </message>
    <message>
        <source>
Diamètre cercle extérieur - 1 mm</source>
        <translation>
Outer ring 1 mm smaller</translation>
    </message>
    <message>
        <source>
Hémisphère nord/sud</source>
        <translation>
Northern or southern hemisphere</translation>
    </message>
    <message>
        <source>
Focale viseur polaire + 1 mm</source>
        <translation>
Focal length 1 mm longer</translation>
    </message>
    <message>
        <source>
Diamètre cercle intérieur + 1 mm</source>
        <translation>
Inner ring 1 mm larger</translation>
    </message>
    <message>
        <source>
Plus 1 an</source>
        <translation>
One year later</translation>
    </message>
    <message>
        <source>
Diamètre cercle extérieur + 1 mm</source>
        <translation>
Outer ring 1 mm larger</translation>
    </message>
    <message>
        <source>Montre où se tiennent maintenant les étoiles dans le viseur polaire
Position actuelle des étoiles</source>
        <translation>Shows where the stars are in the polar scope now
Current position of the stars</translation>
    </message>
    <message>
        <source>Pour l&apos;aide, appuyez sur F1</source>
        <translation>For Help, press F1</translation>
    </message>
    <message>
        <source>Sélectionnez un objet sur lequel obtenir de l&apos;aide</source>
        <translation>Select an object on which to get Help</translation>
    </message>
    <message>
        <source>Crée un nouveau document
Nouveau</source>
        <translation>Creates a new document
New</translation>
    </message>
    <message>
        <source>Ouvre un document existant
Ouvrir</source>
        <translation>Opens an existing document
Open</translation>
    </message>
    <message>
        <source>Enregistre le document actif
Enregistrer</source>
        <translation>Saves the active document
Save</translation>
    </message>
    <message>
        <source>Change les options d&apos;imprimante et d&apos;impression
Configuration de l&apos;impression</source>
        <translation>Changes the printer and printing options
Print setup</translation>
    </message>
    <message>
        <source>Imprime le document actif
Imprimer</source>
        <translation>Prints the active document
Print</translation>
    </message>
    <message>
        <source>Affiche des pages entières
Aperçu avant impression</source>
        <translation>Shows whole pages
Print preview</translation>
    </message>
    <message>
        <source>Affiche des informations sur le programme, le numéro de version et le copyright
A propos de</source>
        <translation>Shows program information, version number and copyright
About</translation>
    </message>
    <message>
        <source>Ferme l&apos;application ; propose d&apos;enregistrer les documents
Quitter</source>
        <translation>Quits the program; offers to save documents
Exit</translation>
    </message>
    <message>
        <source>Liste les rubriques de l&apos;aide
Rubriques de l&apos;aide</source>
        <translation>Lists the Help topics
Help topics</translation>
    </message>
    <message>
        <source>Affiche l&apos;aide sur les clics sur les boutons, menus et fenêtres
Aide</source>
        <translation>Shows help on the buttons, menus and windows you click
Help</translation>
    </message>
    <message>
        <source>Affiche l&apos;aide sur la tâche ou commande courante
Aide</source>
        <translation>Shows help on the current task or command
Help</translation>
    </message>
    <message>
        <source>MAJ</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>DEF</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer sous</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Sans titre</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Configuration de l&apos;impression</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>Aide de Quarnel</source>
        <translation>Quarnel Help</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le document « %1 » : %2.</source>
        <translation>Cannot open the document “%1”: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer le document « %1 » : %2.</source>
        <translation>Cannot save the document “%1”: %2.</translation>
    </message>
    <message>
        <source>La création d&apos;un document vide a échoué.</source>
        <translation>Failed to create an empty document.</translation>
    </message>
    <message>
        <source>Impression</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu démarrer sur « %1 ».</source>
        <translation>Printing could not start on “%1”.</translation>
    </message>
    <message>
        <source>L&apos;impression sur « %1 » a échoué.</source>
        <translation>Printing on “%1” failed.</translation>
    </message>
    <message>
        <source>Impossible d&apos;imprimer dans le fichier « %1 » : %2.</source>
        <translation>Cannot print to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Tapez un nombre.</source>
        <translation>Enter a number.</translation>
    </message>
    <message>
        <source>quarnel1: aucun écran : le serveur X « %1 » ne répond pas.</source>
        <translation>quarnel1: no screen: the X server “%1” does not answer.</translation>
    </message>
    <message>
        <source>quarnel1: aucun écran : le serveur X de « %1 » n&apos;a pas cet écran.</source>
        <translation>quarnel1: no screen: the X server of “%1” has no such screen.</translation>
    </message>
    <message>
        <source>quarnel1: aucun écran : le compositeur Wayland « %1 » ne répond pas et la variable DISPLAY n&apos;est pas définie.</source>
        <translation>quarnel1: no screen: the Wayland compositor “%1” does not answer and the DISPLAY variable is not set.</translation>
    </message>
    <message>
        <source>Sans écran, quarnel1 --stars, --export, --print et --sky travaillent sans fenêtre (voir --help).</source>
        <translation>Without a screen, quarnel1 --stars, --export, --print and --sky work without a window (see --help).</translation>
    </message>
    <message>
        <source>Passe l&apos;écran en rouge sombre sur noir, ou l&apos;en ramène, pour garder les yeux adaptés à la nuit
Vision nocturne</source>
        <translation>Turns the screen dark red on black, or back again, to keep your eyes adapted to the dark
Night vision</translation>
    </message>
    <message>
        <source>Choisit la langue du programme pour son prochain démarrage
Langue</source>
        <translation>Chooses the program&apos;s language for its next start
Language</translation>
    </message>
    <message>
        <source>Quarnel parlera anglais à partir de son prochain démarrage. Pour le garder en français, choisissez «&#xa0;Langue : garder le français&#xa0;» dans le menu «&#xa0;?&#xa0;».</source>
        <translation>Quarnel will speak French from its next start. To keep it in English, choose “Language: keep English” in the “?” menu.</translation>
    </message>
    <message>
        <source>&amp;Langue : garder le français</source>
        <translation>&amp;Language: keep English</translation>
    </message>
    <message>
        <source>Quarnel continuera de parler français à son prochain démarrage.</source>
        <translation>Quarnel will keep speaking English at its next start.</translation>
    </message>
    <message>
        <source>Le choix de la langue n&apos;a pas pu être enregistré : %1.</source>
        <translation>The choice of language could not be saved: %1.</translation>
    </message>
    <message>
        <source>Imprime la page d&apos;étalonnage et enregistre la correction d&apos;échelle d&apos;une imprimante
Étalonnage de l&apos;imprimante</source>
        <translation>Prints the calibration page and stores a printer&apos;s scale correction
Printer calibration</translation>
    </message>
    <message>
        <source>Mesure l&apos;écran à la règle, pour que la vue agrandie y ait sa vraie taille
Étalonner l&apos;écran</source>
        <translation>Measures the screen with a ruler, so that the enlarged view has its true size on it
Calibrate screen</translation>
    </message>
    <message>
        <source>Écrit le réticule à l&apos;échelle 1:1 dans un fichier PDF, SVG, PNG ou Gerber, selon l&apos;extension de son nom
Exporter</source>
        <translation>Writes the reticle at 1:1 to a PDF, SVG, PNG or Gerber file, by its name&apos;s extension
Export</translation>
    </message>
</context>
<context>
    <name>WindowStart</name>
    <message>
        <source>quarnel1: «&#xa0;%1&#xa0;» n&apos;est pas écrit en UTF-8&#xa0;: la fenêtre ne le prend pas, plutôt que d&apos;agir sous un autre nom</source>
        <translation>quarnel1: “%1” is not written in UTF-8: the window does not take it, rather than act under another name</translation>
    </message>
</context>
<context>
    <name>YearRange</name>
    <message>
        <source>quarnel1: --years&#xa0;: %1</source>
        <translation>quarnel1: --years: %1</translation>
    </message>
    <message>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas une suite d&apos;années&#xa0;: écrivez la première et la dernière, par exemple 2026-2035</source>
        <translation>“%1” is not a range of years: write the first and the last, for example 2026-2035</translation>
    </message>
    <message>
        <source>la suite d&apos;années «&#xa0;%1&#xa0;» va à rebours&#xa0;: écrivez d&apos;abord la première, %2-%3</source>
        <translation>the range of years “%1” is backwards: write the earlier year first, %2-%3</translation>
    </message>
    <message>
        <source>la suite d&apos;années «&#xa0;%1&#xa0;» sort des années %2 à %3</source>
        <translation>the range of years “%1” goes outside the years %2 to %3</translation>
    </message>
</context>
</TS>
