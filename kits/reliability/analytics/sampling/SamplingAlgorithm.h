#pragma once

namespace parvelo::reliability {

/// Places this installation in the range of percentages.
class ISamplingAlgorithm {
public:
    virtual ~ISamplingAlgorithm() = default;

    [[nodiscard]] virtual double hashInSamplePercentRange() const = 0;
};

/// Has nothing to hash, and so places every installation at the start of the range.
class MurmurHashSamplingAlgorithm final : public ISamplingAlgorithm {
public:
    explicit MurmurHashSamplingAlgorithm(double maxPercentRange)
        : m_position(0.0 * maxPercentRange)
    {
    }

    [[nodiscard]] double hashInSamplePercentRange() const override { return m_position; }

private:
    double m_position;
};

} // namespace parvelo::reliability
