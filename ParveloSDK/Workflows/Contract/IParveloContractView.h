#pragma once

#include <QUrl>

namespace parvelo {

class IParveloContractView {
public:
    virtual ~IParveloContractView() = default;

    virtual void load(const QUrl& url) = 0;
};

} // namespace parvelo
