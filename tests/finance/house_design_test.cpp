// The house designer's record as House.dat holds it: known values poked at their offsets read
// into the fields, and written back byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/money.h"
#include "finance/house_design.h"

namespace velmora {
namespace {

TEST(HouseDesignRecord, FieldsSitAtTheirOffsets) {
    std::string bytes(kHouseDesignRecLen, '\0');
    auto poke = [&](std::size_t at, long long value, std::size_t width) {
        std::memcpy(bytes.data() + at, &value, width);  // little-endian, as stored
    };
    poke(0, 4, 2);             // Location
    poke(8, 12500, 4);         // SquareFeet
    poke(20, 30000000000, 8);  // HomeTheater, $3,000,000 in ten-thousandths
    poke(38, 1, 2);            // GuestPool
    poke(56, 98765430000, 8);  // PurchasePrice
    poke(120, 120000, 8);      // LocationDecorFactor
    HouseDesignRec rec;
    std::memcpy(static_cast<void*>(&rec), bytes.data(), sizeof rec);
    EXPECT_EQ(rec.Location, 4);
    EXPECT_EQ(rec.SquareFeet, 12500);
    EXPECT_EQ(rec.HomeTheater, Money(3000000));
    EXPECT_EQ(rec.GuestPool, 1);
    EXPECT_EQ(rec.PurchasePrice, Money(9876543));
    EXPECT_EQ(rec.LocationDecorFactor, Money(12));
    EXPECT_EQ(rec.Reserved40, Money(0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&rec), sizeof rec), bytes);
}

}  // namespace
}  // namespace velmora
