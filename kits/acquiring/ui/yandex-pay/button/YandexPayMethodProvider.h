#pragma once

#include "kits/acquiring/api/terminal/IAcquiringTerminalService.h"
#include "kits/acquiring/api/terminal/YandexPayMethod.h"
#include "platform/core/Result.h"

#include <memory>
#include <optional>

namespace parvelo::acquiring {

class IYandexPayMethodProvider {
public:
    virtual ~IYandexPayMethodProvider() = default;

    /// None when the terminal does not offer Yandex Pay. It may complete on any thread.
    virtual void provideMethod(Completion<std::optional<YandexPayMethod>> completion) = 0;
};

class YandexPayMethodProvider final : public IYandexPayMethodProvider {
public:
    explicit YandexPayMethodProvider(std::shared_ptr<IAcquiringTerminalService> terminalService);

    void provideMethod(Completion<std::optional<YandexPayMethod>> completion) override;

private:
    std::shared_ptr<IAcquiringTerminalService> m_terminalService;
};

} // namespace parvelo::acquiring
