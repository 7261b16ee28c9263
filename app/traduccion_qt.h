#pragma once

// Qt's own words in Spanish: the print dialog and its preview, the page set-up and file dialogs,
// the line edits' context menus, the tab bar's scroll buttons, the standard buttons. Installs
// Qt's Spanish translation (qtbase_es.qm, Debian's qt6-translations-l10n) from Qt's translations
// folder into the running application, then the program's own few words that catalogue lacks
// (qt_es_complemento.ts, carried in the program); false, with the program left in Qt's English,
// when Qt's is not there.
bool instalarTraduccionQt();
