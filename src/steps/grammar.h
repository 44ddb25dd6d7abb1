// The Hungarian endings and article that a number written in digits takes,
// decided by how it is read out: its last spoken word, and whether its
// reading starts with a vowel. Texts in code page 852.
#pragma once

#include <cstdint>
#include <string_view>

namespace longdiv::steps {

// "ban" or "ben": 172-ben, 30-ban.
std::string_view InSuffix(std::int64_t number);
// "nál" or "nél": 12-nél, 30-nál.
std::string_view AtSuffix(std::int64_t number);
// "szor", "szer" or "ször": 6-szor, 9-szer, 5-ször.
std::string_view TimesSuffix(std::int64_t number);
// "val", "vel" or the assimilated forms: 20-szal, 30-cal, 100-zal, 4-gyel.
std::string_view WithSuffix(std::int64_t number);
// The accusative: 4-et, 5-öt, 0-t, 20-at, 6-ot.
std::string_view AccusativeSuffix(std::int64_t number);
// "a" or "az": az 5, az 1000, a 19, a -5.
std::string_view Article(std::int64_t number);

}  // namespace longdiv::steps
