#include "platform/IdCardSimulator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

QString number(int value) {
    return QString::number(value);
}

QString photoOf(const QString &cardFile) {
    const QFileInfo info(cardFile);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".jpg"));
}

} // namespace

IdCardSimulator::IdCardSimulator(QString folder) : m_folder(std::move(folder)) {}

int IdCardSimulator::FindReader() {
    log(QStringLiteral("FindReader()"));
    return QFileInfo(m_folder).isDir() ? Port : 0;
}

int IdCardSimulator::SetPhotoType(int type) {
    log(QStringLiteral("SetPhotoType(%1)").arg(type));
    return 0;
}

int IdCardSimulator::SetPhotoName(int name) {
    log(QStringLiteral("SetPhotoName(%1)").arg(name));
    return 0;
}

int IdCardSimulator::SetPhotoPath(int option, const QString &folder) {
    log(QStringLiteral("SetPhotoPath(%1,<folder>)").arg(option));
    if (option == 1)
        m_photoFolder = folder;
    return 0;
}

int IdCardSimulator::SetSexType(int type) {
    log(QStringLiteral("SetSexType(%1)").arg(type));
    return 0;
}

int IdCardSimulator::SetNationType(int type) {
    log(QStringLiteral("SetNationType(%1)").arg(type));
    return 0;
}

int IdCardSimulator::SetBornType(int type) {
    log(QStringLiteral("SetBornType(%1)").arg(type));
    return 0;
}

int IdCardSimulator::SetUserLifeBType(int type) {
    log(QStringLiteral("SetUserLifeBType(%1)").arg(type));
    return 0;
}

int IdCardSimulator::SetUserLifeEType(int type, int extra) {
    log(QStringLiteral("SetUserLifeEType(%1,%2)").arg(type).arg(extra));
    return 0;
}

int IdCardSimulator::OpenPort(int port) {
    log(QStringLiteral("OpenPort(%1)").arg(port));
    if (port != Port || !QFileInfo(m_folder).isDir())
        return -1;
    m_open = true;
    return 0;
}

int IdCardSimulator::ClosePort(int port) {
    log(QStringLiteral("ClosePort(%1)").arg(port));
    m_open = false;
    m_current.clear();
    return 0;
}

int IdCardSimulator::SetMaxRFByte(int port, int bytes, int ifOpen) {
    log(QStringLiteral("SetMaxRFByte(%1,%2,%3)").arg(number(port), number(bytes), number(ifOpen)));
    return m_open ? 0 : -1;
}

QString IdCardSimulator::nextCard() const {
    const QFileInfoList cards = QDir(m_folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files,
                                                             QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &card : cards) {
        const auto played = m_played.constFind(card.absoluteFilePath());
        if (played == m_played.cend() || *played != card.lastModified())
            return card.absoluteFilePath();
    }
    return {};
}

int IdCardSimulator::StartFindIDCard(int port, int ifOpen) {
    log(QStringLiteral("StartFindIDCard(%1,%2)").arg(port).arg(ifOpen));
    m_current = m_open ? nextCard() : QString();
    return m_current.isEmpty() ? -1 : 0;
}

int IdCardSimulator::SelectIDCard(int port, int ifOpen) {
    log(QStringLiteral("SelectIDCard(%1,%2)").arg(port).arg(ifOpen));
    return m_current.isEmpty() ? -1 : 0;
}

int IdCardSimulator::ReadMsg(int port, int ifOpen, QByteArray &record) {
    log(QStringLiteral("ReadMsg(%1,%2)").arg(port).arg(ifOpen));
    if (m_current.isEmpty())
        return -1;
    const QString card = std::exchange(m_current, QString());
    m_played.insert(card, QFileInfo(card).lastModified());
    QFile file(card);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() < 9 || !QFileInfo::exists(photoOf(card)))
        return -2;
    IdCardTexts texts;
    int index = 0;
    for (const IdCardRecord::Field &field : IdCardRecord::Fields)
        texts.*field.text = lines.at(index++).trimmed();
    if (!m_photoFolder.isEmpty()) {
        const QString photo = QDir(m_photoFolder).filePath(QStringLiteral("tmp.JPG"));
        QFile::remove(photo);
        if (!QFile::copy(photoOf(card), photo))
            return -3;
    }
    record = IdCardRecord::build(texts);
    return 0;
}

} // namespace platform
