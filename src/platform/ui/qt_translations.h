#pragma once
// Qt's own texts (the Yes/No/OK/Cancel buttons of message boxes, the file dialogs, the context
// menus of edits) in Chinese, from the translations installed with Qt (Debian:
// qt6-translations-l10n). Without them those texts stay English.
class QCoreApplication;

// Loads the Chinese catalogue of Qt into the application. False when it is not installed.
bool install_qt_translations(QCoreApplication& app);
