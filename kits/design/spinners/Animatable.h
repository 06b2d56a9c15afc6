#pragma once

namespace parvelo::design {

class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void startAnimating() = 0;
    virtual void stopAnimating() = 0;
};

} // namespace parvelo::design
