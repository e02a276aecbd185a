// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/Translations.h"

#include "gui/WindowFacts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace tessivar {
namespace {

// Chooses the catalogue for the reader's language, loads it with Qt's own, and looks up texts in
// what is loaded. The loaded translators stand in one list, which owns them and works with or
// without an application object: UseTranslationFile adds to it, the startup function installs what
// was loaded before the application was made, and TranslatedText searches it directly until then.
// DropTranslations empties it.
constexpr const char* ProgramCatalogue = "tessivar_";
constexpr const char* QtCatalogue = "qtbase_";

// Kept for the whole run: an application object made later installs them.
std::vector<std::unique_ptr<QTranslator>>& Loaded() {
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// Runs when the application object is constructed. Qt asks the translator installed last first, so
// going through the list in load order gives the same precedence as installing each at its
// loading.
void InstallLoaded() {
    for (const std::unique_ptr<QTranslator>& translator : Loaded()) {
        QCoreApplication::installTranslator(translator.get());
    }
}
Q_COREAPP_STARTUP_FUNCTION(InstallLoaded)

} // namespace

bool UseTranslationFile(const QString& path) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        return false;
    }
    if (QCoreApplication::instance() != nullptr) {
        // Qt keeps only the pointer. Moving the unique_ptr into the list afterwards leaves the
        // translator at its address, and so does any later growth of the list.
        QCoreApplication::installTranslator(translator.get());
    }
    Loaded().push_back(std::move(translator));
    return true;
}

namespace {

// The file names that could speak a language, best first: the language with
// its territory, then Chinese by its script (Hong Kong reads Traditional,
// Singapore Simplified), else the language alone.
QStringList Candidates(const QLocale& locale) {
    // For de_AT this gives de_AT, then de; for zh_HK it gives zh_HK, then zh_TW.
    QStringList names{locale.name()};
    if (locale.language() == QLocale::Chinese) {
        names << (locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW")
                                                                       : QStringLiteral("zh_CN"));
    } else {
        names << QLocale::languageToCode(locale.language());
    }
    return names;
}

} // namespace

QString ReaderLanguage(const QStringList& uiLanguages, const QString& folder) {
    const QDir dir(folder);
    for (const QString& uiLanguage : uiLanguages) {
        const QLocale locale(uiLanguage);
        if (locale.language() == QLocale::C || locale.language() == QLocale::English) {
            // English needs no catalogue, so it ends the search: with "en" before "de" the reader
            // gets English, even where a German file exists.
            return {};
        }
        for (const QString& name : Candidates(locale)) {
            if (QFileInfo::exists(
                    dir.filePath(QLatin1String(ProgramCatalogue) + name + QLatin1String(".qm")))) {
                return name;
            }
        }
    }
    return {};
}

QString TranslationsFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The folder is reckoned from the running program's own place, not from the current folder;
    // cleanPath folds any ".." in the joined path.
    return QDir::cleanPath(QFile::decodeName(program.parent_path().c_str()) + QLatin1Char('/') +
                           QString::fromLatin1(TranslationsFromProgram));
}

QString UseReaderLanguage() {
    const QString folder = TranslationsFolder();
    const QString language = ReaderLanguage(QLocale::system().uiLanguages(), folder);
    if (language.isEmpty() ||
        !UseTranslationFile(QDir(folder).filePath(QLatin1String(ProgramCatalogue) + language +
                                                  QLatin1String(".qm")))) {
        return {};
    }
    // Qt's dialogs in the same language; where Qt has none, they stay English.
    const QDir qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // For zh_TW this tries qtbase_zh_TW.qm, then qtbase_zh.qm, and stops at the first that loads.
    for (const QString& name : {language, language.section(QLatin1Char('_'), 0, 0)}) {
        if (UseTranslationFile(
                qtFolder.filePath(QLatin1String(QtCatalogue) + name + QLatin1String(".qm")))) {
            break;
        }
    }
    return language;
}

void DropTranslations() {
    // Destroying a QTranslator also removes it from the application, so no installed pointer is
    // left dangling.
    Loaded().clear();
}

bool TranslationInUse() {
    return !Loaded().empty();
}

QString TranslatedText(const char* context, const char* text) {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::translate(context, text);
    }
    // Before the application object, as it would: the last loaded first.
    for (auto translator = Loaded().rbegin(); translator != Loaded().rend(); ++translator) {
        if (QString words = (*translator)->translate(context, text); !words.isEmpty()) {
            return words;
        }
    }
    // The source text itself, as QCoreApplication::translate gives it where no translator knows
    // the text.
    return QString::fromUtf8(text);
}

} // namespace tessivar
