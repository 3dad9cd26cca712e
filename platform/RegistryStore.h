#pragma once
// The program's per-user registry key, kept as an INI store in the user's config folder.
//
// A registry key path such as "Software\Maker\Program" maps to the file
// "<config folder>/Maker/Program.ini" (a leading "Software\" is dropped, "\" separates folders);
// a subkey of it, like "DefaultValue", is a section of that file; value names are kept as they
// are. The config folder is $XDG_CONFIG_HOME (normally ~/.config) unless one is given.
//
// Like registry access wrapped in a catch-all, nothing here throws or reports to the user: a
// read that fails or finds no value, or a value of the wrong type, returns the default the caller
// passes (pass the value already held to keep it), and a write that fails returns false.
// Integers are stored as decimal text, booleans as 1 or 0 (the registry's DWORD form).

#include <QString>

#include <memory>

class QSettings;

namespace platform {

class RegistryStore {
public:
    virtual ~RegistryStore() = default;

    virtual QString readString(const QString &section, const QString &name,
                               const QString &def = {}) const = 0;
    // Decimal text; anything else gives `def`.
    virtual int readInt(const QString &section, const QString &name, int def) const = 0;
    // An integer (non-zero is true) or "true"/"false"; anything else gives `def`.
    virtual bool readBool(const QString &section, const QString &name, bool def) const = 0;
    virtual bool contains(const QString &section, const QString &name) const = 0;
    virtual bool sectionExists(const QString &section) const = 0;

    virtual bool writeString(const QString &section, const QString &name, const QString &value) = 0;
    virtual bool writeInt(const QString &section, const QString &name, int value) = 0;
    virtual bool writeBool(const QString &section, const QString &name, bool value) = 0;
};

// QSettings (INI format) behind RegistryStore. Each write is flushed at once, through a temporary
// file renamed over the store, so two running copies see each other's last write.
class IniRegistryStore final : public RegistryStore {
public:
    explicit IniRegistryStore(const QString &keyPath, const QString &configFolder = {});
    ~IniRegistryStore() override;

    // Where `keyPath` lives under `configFolder` (empty: the user's config folder).
    static QString filePathFor(const QString &keyPath, const QString &configFolder = {});
    QString filePath() const;

    QString readString(const QString &section, const QString &name,
                       const QString &def = {}) const override;
    int readInt(const QString &section, const QString &name, int def) const override;
    bool readBool(const QString &section, const QString &name, bool def) const override;
    bool contains(const QString &section, const QString &name) const override;
    bool sectionExists(const QString &section) const override;

    bool writeString(const QString &section, const QString &name, const QString &value) override;
    bool writeInt(const QString &section, const QString &name, int value) override;
    bool writeBool(const QString &section, const QString &name, bool value) override;

private:
    bool write(const QString &section, const QString &name, const QString &text);

    std::unique_ptr<QSettings> m_settings;
};

// The user's config folder: $XDG_CONFIG_HOME, else ~/.config.
QString userConfigFolder();

} // namespace platform
