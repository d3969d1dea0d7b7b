#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace shell {

// Uniform fractions in [0, 1). Games take one by reference so that tests can feed fixed ones.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The program's generator, seeded from the seconds since midnight where a game asks for it.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed = 0)
        : engine_(seed)
    {
    }
    void seed(std::uint32_t value) { engine_.seed(value); }
    double next() override;

private:
    std::mt19937 engine_;
};

// Replays a fixed list of fractions, from the start again after the last one.
class FixedRandom : public RandomSource {
public:
    explicit FixedRandom(std::vector<double> fractions)
        : fractions_(std::move(fractions))
    {
    }
    double next() override;

private:
    std::vector<double> fractions_;
    std::size_t pos_ = 0;
};

// A random whole number from 1 to n: the integer part of n times a fraction, plus 1, and n when
// that lands above n.
int RandomInt(RandomSource& random, int n);

} // namespace shell
