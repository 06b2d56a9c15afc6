#pragma once

#include <QByteArray>
#include <QString>

namespace parvelo::test {

/// A small disk of its own, a tmpfs mounted over the folder (made if missing) while it lives; none where this process
/// may not mount one, which needs root.
class SmallDisk {
public:
    SmallDisk(const QString& folder, const QByteArray& size);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    [[nodiscard]] bool isMounted() const { return m_isMounted; }

    /// Writes a file that takes whatever room is left; false where that file cannot be made.
    [[nodiscard]] bool fill() const;
    void makeRoom() const;

private:
    [[nodiscard]] QString fillerPath() const;

    QString m_folder;
    bool m_isMounted = false;
};

} // namespace parvelo::test
