#pragma once

#include "platform/core/Subscription.h"
#include "platform/ui/application/UrlOpener.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <memory>

namespace parvelo::test {

/// While it lives, addresses are written down instead of being handed to the desktop.
class RecordingUrlOpener {
public:
    /// The schemes that some installed application handles.
    QStringList schemes{"http", "https"};
    QList<QUrl> opened;

private:
    class Opener : public ui::UrlOpener {
    public:
        explicit Opener(RecordingUrlOpener& record)
            : m_record(record)
        {
        }

    protected:
        bool hasHandler(const QUrl& url) const override { return m_record.schemes.contains(url.scheme()); }

        bool launch(const QUrl& url) override
        {
            if (!hasHandler(url))
                return false;
            m_record.opened.append(url);
            return true;
        }

    private:
        RecordingUrlOpener& m_record;
    };

    Subscription m_override = ui::UrlOpener::current().scopedOverride(std::make_shared<Opener>(*this));
};

} // namespace parvelo::test
