#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

namespace fuzz {

// Where a session's random decisions come from: a seeded generator for the plain driver, or the
// bytes of an input for the coverage-guided fuzzer (which then minimises a failing input).
class Choices {
public:
    virtual ~Choices() = default;
    // A number in 0..count-1 (count > 0).
    virtual std::uint32_t Below(std::uint32_t count) = 0;
    // Whether the source has nothing more to give (the session then ends).
    virtual bool Exhausted() const { return false; }
    bool OneIn(std::uint32_t count) { return Below(count) == 0; }
};

class RandomChoices : public Choices {
public:
    explicit RandomChoices(std::uint64_t seed) : engine_(seed) {}
    std::uint32_t Below(std::uint32_t count) override { return static_cast<std::uint32_t>(engine_() % count); }

private:
    std::mt19937_64 engine_;
};

// Two bytes per decision; past the end every decision is 0 and the source is exhausted.
class ByteChoices : public Choices {
public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint32_t Below(std::uint32_t count) override {
        std::uint32_t value = 0;
        for (int i = 0; i < 2; ++i) value = (value << 8) | (at_ < size_ ? data_[at_++] : 0u);
        return value % count;
    }
    bool Exhausted() const override { return at_ >= size_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace fuzz
