#pragma once

#include "kits/acquiring/api/cancellation/Cancellable.h"
#include "kits/acquiring/api/client/IURLDataLoader.h"
#include "kits/acquiring/api/client/NetworkClient.h"
#include "platform/core/Result.h"

#include <QByteArray>
#include <QUrl>

#include <memory>

namespace parvelo::acquiring {

/// Fetches plain bytes, such as the banks' logos, under the acquiring session's trust rules.
class URLDataLoader final : public IURLDataLoader {
public:
    explicit URLDataLoader(NetworkClient networkClient);

    std::shared_ptr<Cancellable> loadData(const QUrl& url, Completion<QByteArray> completion) override;

private:
    NetworkClient m_networkClient;
};

} // namespace parvelo::acquiring
