#pragma once
// A card reader that plays card records from a folder, for the demo and the tests. A card is
// "NAME.txt" (UTF-8, nine lines: name, gender, nation, birth date, address, identity number,
// issuing office, validity start, validity end) with its photo "NAME.jpg" beside it. Each card
// lies on the reader until it has been read once, in file-name order; saving a card file again
// puts it back. A card without its photo fails to read.

#include "platform/IdCardReader.h"

#include <QDateTime>
#include <QHash>
#include <QStringList>

namespace platform {

class IdCardSimulator final : public IdCardReader {
public:
    static constexpr int Port = 1001;

    explicit IdCardSimulator(QString folder);

    int FindReader() override;
    int SetPhotoType(int type) override;
    int SetPhotoName(int name) override;
    int SetPhotoPath(int option, const QString &folder) override;
    int SetSexType(int type) override;
    int SetNationType(int type) override;
    int SetBornType(int type) override;
    int SetUserLifeBType(int type) override;
    int SetUserLifeEType(int type, int extra) override;
    int OpenPort(int port) override;
    int ClosePort(int port) override;
    int SetMaxRFByte(int port, int bytes, int ifOpen) override;
    int StartFindIDCard(int port, int ifOpen) override;
    int SelectIDCard(int port, int ifOpen) override;
    int ReadMsg(int port, int ifOpen, QByteArray &record) override;

    // Every call so far, as "Name(arguments)"; the photo folder shows as "<folder>".
    const QStringList &calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }
    bool isPortOpen() const { return m_open; }

private:
    void log(const QString &call) { m_calls << call; }
    QString nextCard() const;

    QString m_folder;
    QString m_photoFolder;
    QString m_current;
    bool m_open = false;
    QHash<QString, QDateTime> m_played;
    QStringList m_calls;
};

} // namespace platform
