#pragma once

#include <array>
#include <string>
#include <vector>

namespace Tarnwick {

/// The odds of an enemy dropping no coin, one, two or three. Weights that add up to less than 1 give the rest to the
/// last of them.
class CoinChance {
public:
    static constexpr std::array CoinsOnChance{0, 1, 2, 3};

    CoinChance() = default;
    explicit CoinChance(std::vector<float> chances) { SetNewChance(std::move(chances)); }

    static CoinChance Lerp(const CoinChance& chance1, const CoinChance& chance2, float a);

    const std::vector<float>& Chances() const { return _coinChances; }
    float operator[](std::size_t index) const { return _coinChances.at(index); }
    /// Too few weights are logged as an error, and used all the same.
    void SetNewChance(std::vector<float> chances);

    int GenerateCoinAmount() const;
    /// The number of coins for a draw between 0 and 1.
    int CoinAmountFor(float draw) const;
    std::string ToString() const;

private:
    std::vector<float> _coinChances{1.f, 0.f, 0.f, 0.f};
};

}  // namespace Tarnwick
