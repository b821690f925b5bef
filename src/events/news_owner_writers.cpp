// News writers for the owners' own events.
#include "events/news_owner_writers.h"

#include <string>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/registers.h"
#include "events/news_file.h"
#include "events/news_lines.h"
#include "events/news_types.h"
#include "finance/art_gallery.h"
#include "gfx/text_cut.h"

namespace velmora {

namespace {

// Starts an item about the owner of CurPlayer: his full name is the headline.
void StartOwnerItem() {
    ClearNewsRec();
    CurNews.Headline = GetPlayerFullName();
}

void FinishItem(int type) {
    SetNewsType(type);
    WriteNewsRec();
}

// A work of art changing hands: the two lines of the deal, the price and the work's title.
void WriteArtItem(int type, const std::string& line2, const std::string& line3, Money price) {
    StartOwnerItem();
    CurNews.Line2 = line2;
    CurNews.Line3 = line3;
    CurNews.Line4 = WithAmount(GetDictText(1310), price);
    CurNews.Line6 = WealthTable.Title[ScratchInt].str();
    FinishItem(type);
}

// An aircraft or a ship changing hands: the deal, the craft's kind and the price.
void WriteCraftItem(int type, const std::string& line2, bool buys, const std::string& kind,
                    Money price) {
    StartOwnerItem();
    CurNews.Line2 = line2;
    CurNews.Line3 = GetDictText(buys ? 1417 : 1419) + " " + kind;
    CurNews.Line4 = WithAmount(GetDictText(1310), price);
    FinishItem(type);
}

}  // namespace

void WriteNewsGameStart() {
    const KeepCurPlayer keep;
    for (int s = 1; s <= CurGame.NumStudios; ++s) {
        if (CurGame.HumanFlags[s] != Flag::True) continue;
        CurPlayer = s;
        StartOwnerItem();
        // A long studio name gives up its end with the cut mark in the line's 50 characters.
        CurNews.Line4 =
            CutTextToLength(GetDictText(1474) + " " + Players[s].StudioName.trimmed(), 50);
        FinishItem(1);
    }
}

void WriteNewsHomeSold(Money price) {
    StartOwnerItem();
    CurNews.Line3 = GetDictText(1473);
    CurNews.Line4 = WithAmount(GetDictText(1310), price);
    FinishItem(10);
}

void WriteNewsHomeBought(Money price, int& homeKind) {
    if (homeKind < 0 || homeKind > 6) homeKind = 3;
    std::string kind;
    CodeText749(homeKind, kind);
    StartOwnerItem();
    CurNews.Line2 = GetDictText(1423);
    CurNews.Line3 = GetDictText(1422) + " " + kind;
    CurNews.Line4 = WithAmount(GetDictText(1310), price);
    FinishItem(11);
}

void WriteNewsAircraftDeal(Money price, int bought, int kind) {
    const bool buys = bought == Flag::True;
    std::string name;
    AircraftKindText(kind, name);
    WriteCraftItem(buys ? 12 : 13, GetDictText(buys ? 1416 : 1418), buys, name, price);
}

void WriteNewsShipDeal(Money price, int bought, int kind) {
    const bool buys = bought == Flag::True;
    std::string name;
    ShipKindText(kind, name);
    WriteCraftItem(buys ? 16 : 17, GetDictText(buys ? 1452 : 1453), buys, name, price);
}

void WriteNewsArtSold(Money price) {
    WriteArtItem(14, GetDictText(1471), GetDictText(1472), price);
}

void WriteNewsArtBought(Money price) {
    WriteArtItem(15, GetDictText(1420), GetDictText(1421), price);
}

void WriteNewsTransferToStudio(Money amount) {
    StartOwnerItem();
    CurNews.Line3 = GetDictText(1309);
    CurNews.Line4 = WithAmount(GetDictText(1310), amount);
    FinishItem(69);
}

}  // namespace velmora
