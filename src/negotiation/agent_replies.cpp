// The agent's replies.
#include "negotiation/agent_replies.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/text_utils.h"
#include "casting/agent_picture.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/sprites.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_round.h"
#include "platform/clock.h"

namespace velmora {

namespace {

// Turns the met flags of a negotiation round into the agent's spoken answer and draws it on the
// strip. AgentVoice draws the portrait and the name, then calls BuildAgentReply, which walks a
// fixed table of reply lines and hands each unmet demand to a ReplyWriter. The writer counts the
// lines and sets the first column aside when it reaches the thirteenth. A walk-out or an
// acceptance replaces the whole text. Building a reply also changes NegotiationRec and CurTalent,
// so it is more than a query and belongs after the offer has been weighed.
constexpr int kDirectorRole = 11;
constexpr int kBlockLines = 13;  // the counted line that starts the second column
constexpr int kNameFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;

// One line of the reply: the same for every bracket, or one per bracket 1-5.
struct ReplyLine {
    // Indexed by bracket - 1, so a bracket outside 1-5 would read beyond the array.
    std::array<std::string_view, 5> byBracket;
    bool blockCheck;  // may start the second column
};

// Fills all five slots with one text, so that Add can index by bracket without asking whether a
// line varies.
constexpr ReplyLine Same(std::string_view line, bool check) {
    return {{line, line, line, line, line}, check};
}

constexpr ReplyLine kPayOrPlay = Same("We'd like a Pay Or Play contract.", false);
constexpr ReplyLine kSalary = {
    {"A small salary increase sounds good.", "We're open to a little more salary.",
     "We'd like to get a bit more salary.", "We're looking for a slight salary increase.",
     "We're bumping our salary up."},
    false};
constexpr ReplyLine kPoints = Same("Some more points would be nice.", false);
constexpr ReplyLine kPerDiem = {
    {"How about a little Per Diem.", "A bump in Per Diem would be good.",
     "We're not on par with Per Diem.", "Per Diem!.", "Per Diem Per Diem Per Diem!."},
    false};
constexpr ReplyLine kNudeScenes = Same("We disagree on the nude scene(s).", false);
constexpr ReplyLine kStunts = Same("We disagree on the stunts scene(s).", false);
constexpr ReplyLine kTrailer = Same("Not much of a trailer.", false);
constexpr ReplyLine kDecorating = {{"Could you come up a bit on trailer decoration?",
                                    "We'd like some money to decorate the trailer.",
                                    "How about a little cash to decorate the trailer.",
                                    "My client expects to decorate their trailer.",
                                    "My client expects to decorate their trailer."},
                                   false};
constexpr ReplyLine kHairStylist = {
    {"Can we get a better Hair Stylist?", "We'd like a better Hair Stylist?",
     "How about a better Hair Stylist?", "There'll be no bad hair days on my watch.",
     "It's all about hair, you know it and I know it."},
    false};
// The first line that may open the right column. The greeting and the nine lines above come to 10
// at most, so this one is counted 11th at the latest and no unchecked line can be the thirteenth.
// Unchecked lines added above must keep that total below 13, or the column break would be missed.
constexpr ReplyLine kMakeUp = {
    {"Can we get a better Make-Up Artist?", "We'd like a better Make-Up Artist?",
     "How about a better Make-Up Artist?", "How about a better Make-Up Artist?",
     "How about a better Make-Up Artist?"},
    true};
constexpr ReplyLine kWardrobe = Same("Not much of a wardrobe budget.", true);
constexpr ReplyLine kFood = Same("Not much to eat, I see.", true);
constexpr ReplyLine kFitness = Same("We'd like to see a better fitness package.", true);
constexpr ReplyLine kTransportation = Same("Do you expect my client to rent a car?", true);
constexpr ReplyLine kNameAboveTitle = Same("I want to see their name above the title.", true);
constexpr ReplyLine kFinalCut = {
    {"We want final cut.", "You forgot about final cut.", "Ummm...final cut, please.",
     "Let's get final cut on the list, too.", "Final cut, please."},
    true};
constexpr ReplyLine kCastingApproval = Same("We want casting approval.", true);
constexpr ReplyLine kDirectorApproval = Same("We want director approval.", true);
constexpr ReplyLine kWillProduce = Same("My client wants to produce.", true);
constexpr ReplyLine kWillDirect = Same("My client wants to direct.", true);
constexpr ReplyLine kSequelMinimum = Same("The sequel minimum is insufficient.", true);
constexpr ReplyLine kSequelSalary = Same("The sequel salary is insufficient.", true);
constexpr ReplyLine kSequelPoints = Same("The sequel points is insufficient.", true);

constexpr std::string_view kAuditionRemark = "Look at that audition rating!";

// The size test comes first because the subtraction would wrap for a text shorter than the tail,
// and substr would then throw.
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Removes one tail at most: a text that ends in two line ends keeps the first.
void DropTail(std::string& text, std::string_view tail) {
    if (EndsWith(text, tail)) text.resize(text.size() - tail.size());
}

// The reply as it grows: the text T, its counted lines N and the first column once set aside.
struct ReplyWriter {
    std::string text;
    int lines = 0;
    std::string firstBlock;
    bool blockSet = false;

    // The first twelve counted lines fill the left column; the thirteenth starts the right.
    void BlockCheck() {
        // Acts on the exact count and only once. Without blockSet, the closing call in
        // BuildAgentReply would find lines still at 13 when the thirteenth line is the last, and
        // would overwrite the first column with it.
        if (lines != kBlockLines || blockSet) return;
        firstBlock = TrimBlanks(text);
        DropTail(firstBlock, kReplyLineEnd);
        blockSet = true;
        text.clear();
    }

    void Add(const ReplyLine& line, int bracket) {
        // The count goes up before the check, so the check sees the new line's own number while
        // text still holds just the lines before it. With twelve lines held, lines becomes 13, the
        // twelve move to firstBlock and the new line opens an empty text.
        ++lines;
        if (line.blockCheck) BlockCheck();
        text += line.byBracket[static_cast<std::size_t>(bracket - 1)];
        text += kReplyLineEnd;
    }
};

}  // namespace

AgentReply BuildAgentReply() {
    ContractRec& n = NegotiationRec;
    const ProjectRec& p = CurProject;
    // Held in range before the bracket is taken, since the bracket picks one of a line's five
    // texts. The held value stays in CurTalent.
    CurTalent.AgentRating = std::clamp<int>(CurTalent.AgentRating, 1, 100);
    const int b = GetValueBracket(CurTalent.AgentRating);
    // When this is false, only salary, points, name above title and the three sequel lines can
    // still be said.
    const bool live = p.StoryType < 2;

    ReplyWriter w;
    w.text = Players[CurPlayer].FirstName.trimmed() + DictMark386 + kReplyLineEnd;
    // The greeting counts as a line, so it takes one of the left column's twelve.
    w.lines = 1;

    // AgentNextNegotiation settles these four flags too, but not in a round where the agent walks
    // out before the terms are weighed.
    if (!live) {
        n.DirectorApproval[kAgentColumn] = false;
        n.CastingApproval[kAgentColumn] = false;
        n.DirectorApprovalMet[kAgentColumn] = true;
        n.CastingApprovalMet[kAgentColumn] = true;
    }

    const auto unmet = [&n](const TermColumns<Flag>& met) { return !met[kAgentColumn].isSet(); };
    const bool sequel = n.SequelContract[kOfferColumn].isSet();
    // Row order is the order of speech. The conditions are all worked out here, before the first
    // line is added.
    const struct {
        bool says;
        const ReplyLine& line;
    } rows[] = {
        {unmet(n.PayOrPlayMet) && live, kPayOrPlay},
        {unmet(n.SalaryMet), kSalary},
        {unmet(n.PointsMet), kPoints},
        {unmet(n.PerDiemMet) && live, kPerDiem},
        {unmet(n.NudeScenesMet) && live, kNudeScenes},
        {unmet(n.StuntsMet) && live, kStunts},
        {unmet(n.TrailerMet) && live, kTrailer},
        {unmet(n.DecoratingBudgetMet) && live, kDecorating},
        {unmet(n.HairStylistMet) && live, kHairStylist},
        {unmet(n.MakeUpMet) && live, kMakeUp},
        {unmet(n.WardrobeBudgetMet) && live, kWardrobe},
        {unmet(n.FoodMet) && live, kFood},
        {unmet(n.FitnessMet) && live, kFitness},
        {unmet(n.TransportationMet) && live, kTransportation},
        {unmet(n.NameAboveTitleMet) && CurRole >= 1 && CurRole <= kCastRoles, kNameAboveTitle},
        {unmet(n.FinalCutMet) && live, kFinalCut},
        {unmet(n.CastingApprovalMet) && live && !AnyRoleHoldsApproval(p.RoleCastingApproval),
         kCastingApproval},
        {unmet(n.DirectorApprovalMet) && live && p.RoleTalentId[kDirectorRole] == 0,
         kDirectorApproval},
        {unmet(n.WillProduceMet) && live, kWillProduce},
        {unmet(n.WillDirectMet) && live, kWillDirect},
        {unmet(n.SequelMinimumMet) && sequel, kSequelMinimum},
        {unmet(n.SequelSalaryMet) && sequel, kSequelSalary},
        {unmet(n.SequelPointsMet) && sequel, kSequelPoints},
    };
    for (const auto& row : rows)
        if (row.says) w.Add(row.line, b);

    // An excellent audition is remarked on at the end of the last line.
    const int audition = AuditionResults[CurPlayer].CurrentResults[CurRole];
    // The text already ends in a line end at this point, so the remark is drawn on a line of its
    // own. It bypasses Add and therefore has to raise the count itself.
    if (w.lines < 27 && GetValueBracket(audition) == 5) {
        w.text += kAuditionRemark;
        ++w.lines;
    }
    // Matters when the remark is the thirteenth line, as it was appended without a check. The
    // twelve lines and the remark then all go to the left column and the right one stays empty.
    w.BlockCheck();
    w.text = TrimBlanks(w.text);

    const std::string twoLines = std::string(kReplyLineEnd) + kReplyLineEnd;
    // Emptying firstBlock drops a column already set aside. The answer left in text is then moved
    // to the left column below, two lines down because of its leading line ends.
    if (n.AgentWalked.isSet()) {
        w.firstBlock.clear();
        w.text = twoLines + "We pass.";
    }
    // The agent never takes the studio's first offer.
    if (n.RoundCount == 1 && n.OfferAccepted.isSet()) {
        // Clearing the flag keeps the negotiation open. The empty reply has speaks false, so
        // AgentVoice stops after the portrait and the name.
        n.OfferAccepted = false;
        return {};
    }
    if (n.OfferAccepted.isSet()) {
        w.firstBlock.clear();
        w.text = twoLines + "We accept your offer.";
    }

    AgentReply reply;
    reply.speaks = true;
    std::string left = TrimBlanks(w.firstBlock);
    // An empty first block means that the reply never reached thirteen lines or was replaced by a
    // fixed answer. Either way the whole text belongs on the left.
    if (left.empty()) {
        left = w.text;
        w.text.clear();
    }
    DropTail(left, kReplyLineEnd);
    DropTail(left, "\r\n");
    // The trimmed copy serves only the test. The reply takes the text as it stands, leading line
    // ends included.
    if (!TrimBlanks(left).empty()) reply.left = left;
    reply.right = w.text;
    return reply;
}

namespace {

// The strip's picture under a reply is shaded: the banner's frame lines would cross the text.
constexpr int kReplyShade = 160;

// The text as drawn: each line feed + carriage return of the reply breaks the line once (the
// walk-out's two separators leave two empty lines).
std::string DrawnReply(std::string text) {
    // The search resumes two characters on, past the pair just written. In the walk-out text the
    // two replaced pairs read CR LF CR LF, whose middle is itself a line feed and a carriage
    // return; a search from the start would match it and break the text up again.
    for (std::size_t at = text.find(kReplyLineEnd); at != std::string::npos;
         at = text.find(kReplyLineEnd, at + 2))
        text.replace(at, 2, "\r\n");
    return text;
}

}  // namespace

void AgentVoice() {
    if (!CurProject.Greenlight.isSet()) return;
    try {
        ErrorGuard guard("Agent Voice");
        ErrPlayer = CurPlayer;
        ErrCallLine = 1;
        PictureBox* strip = Panel(4);
        ErrCallLine = 2;
        if (strip) {
            strip->Cls();
            // The sprite is a square as wide as the strip is high, in the top left corner. These
            // values are set before LoadAgentPicture is called.
            SpriteW = static_cast<std::int16_t>(strip->Height());
            SpriteH = SpriteW;
            SpriteX = 0;
            SpriteY = 0;
            strip->SetAutoRedraw(true);
        }
        LoadAgentPicture();
        ErrCallLine = 3;
        if (strip) {
            TextRect nameBox{2, 160, 150, 200};
            strip->DrawText(GetTalentAgentName(), nameBox, kNameFormat);
        }
        ErrCallLine = 4;
        // Called before the test for a strip, because its changes to the record are needed even
        // with nothing to draw on: an acceptance in round 1 has to be withdrawn in either case.
        const AgentReply reply = BuildAgentReply();
        if (!reply.speaks || !strip) return;
        ErrCallLine = 12;
        const int bottom = strip->Height() - 1;
        const auto speak = [strip](const std::string& text, TextRect box) {
            TextRect used = box;
            // DT_CALCRECT draws nothing and fits the rectangle to the text. It is given a copy so
            // that box keeps the column's bounds for the real drawing.
            strip->DrawText(text, used, DT_WORDBREAK | DT_CALCRECT);
            const int right = std::min(used.right, box.right) + 4;
            const int lower = std::min(used.bottom, box.bottom) + 2;
            // Shading comes before the text, which would otherwise be shaded too. A left column
            // text measured to right 465 and bottom 80 gets a shade from x 161 to 469, 82 high.
            // The bounds taken from box keep an overlong text from widening the shade beyond its
            // column.
            ShadeRectangle(strip, box.left - 4, box.top, right - box.left + 4, lower - box.top,
                           kReplyShade);
            strip->DrawText(text, box, DT_WORDBREAK);
        };
        // The left column starts clear of the name box, which ends at x 150, and a gap of 10
        // separates the two columns.
        if (!reply.left.empty()) speak(DrawnReply(reply.left), TextRect{165, 0, 585, bottom});
        if (!reply.right.empty()) speak(DrawnReply(reply.right), TextRect{595, 0, 1020, bottom});
        strip->Refresh();
        DoEvents();
    } catch (...) {
        GuardedProcedureFailed();
    }
}

}  // namespace velmora
