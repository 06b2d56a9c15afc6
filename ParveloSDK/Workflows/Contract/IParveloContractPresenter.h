#pragma once

namespace parvelo {

class IParveloContractPresenter {
public:
    virtual ~IParveloContractPresenter() = default;

    virtual void loadContract() = 0;
    virtual void contractLoadingFailed() = 0;
};

} // namespace parvelo
