// SPDX-License-Identifier: MIT
#include "ui/platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace pelorin {

namespace {

struct Catalogues {
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> qt;
};

Catalogues &installed()
{
    static Catalogues catalogues;
    return catalogues;
}

void removeInstalled()
{
    Catalogues &catalogues = installed();
    for (auto *translator : {catalogues.own.get(), catalogues.qt.get()}) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
    catalogues = {};
}

} // namespace

QString useLanguage(const QStringList &uiLanguages)
{
    removeInstalled();
    // An English speaker who also reads German gets the English the windows
    // are written in.
    for (const QString &name : uiLanguages) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return {};
        auto own = std::make_unique<QTranslator>();
        if (!own->load(language, QStringLiteral("pelorin"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            continue;
        // Debian ships Qt's catalogues apart (qt6-translations-l10n); without
        // them the standard dialogs stay English and Pelorin's texts do not.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.get());
        else
            qt.reset();
        QCoreApplication::installTranslator(own.get());
        installed() = {std::move(own), std::move(qt)};
        return QLocale::languageToCode(language.language());
    }
    return {};
}

} // namespace pelorin
