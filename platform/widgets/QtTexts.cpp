#include "platform/widgets/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace platform {
namespace {

// Texts that Qt's Chinese translations (as Debian 12 ships them) leave out: the file dialog
// would name every folder "Folder".
struct MissingText {
    const char *context, *source;
    const char16_t *chinese;
};
constexpr MissingText kMissingTexts[] = {
    {"QAbstractFileIconProvider", "Folder", u"文件夹"},
    {"QAbstractFileIconProvider", "Drive", u"驱动器"},
    {"QAbstractFileIconProvider", "Shortcut", u"快捷方式"},
    {"QAbstractFileIconProvider", "Unknown", u"未知"},
};

class MissingQtTexts final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override {
        for (const MissingText &t : kMissingTexts)
            if (std::strcmp(context, t.context) == 0 && std::strcmp(source, t.source) == 0)
                return QString::fromUtf16(t.chinese);
        return {};
    }
};

} // namespace

void installChineseQtTexts() {
    static QTranslator qtbase;
    static MissingQtTexts missing;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // The language is named, not taken from the system: the program speaks Chinese everywhere.
    if (qtbase.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtbase);
    QCoreApplication::installTranslator(&missing);
}

} // namespace platform
