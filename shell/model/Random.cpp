#include "shell/model/Random.h"

namespace shell {

// 32 random bits over 2^32: never reaches 1, which a floating distribution may after rounding.
double SeededRandom::next()
{
    return static_cast<double>(engine_()) / 4294967296.0;
}

double FixedRandom::next()
{
    if (fractions_.empty())
        return 0.0;
    const double r = fractions_[pos_];
    pos_ = (pos_ + 1) % fractions_.size();
    return r;
}

int RandomInt(RandomSource& random, int n)
{
    const int r = static_cast<int>(n * random.next()) + 1;
    return r > n ? n : (r < 1 ? 1 : r);
}

} // namespace shell
