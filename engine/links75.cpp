#include "engine/links75.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/play_screen.h"
#include "engine/round_files.h"
#include "engine/simulation.h"
#include "shared/layouts/cumstats_dat.h"
#include "shared/layouts/start_sdt.h"

namespace engine {
namespace {

bool IsEsc(const platform::Key& key) {
    return key.character == 27 ||
           (key.extended() && key.scan == static_cast<uint8_t>(platform::ScanCode::F10));
}
bool IsEnter(const platform::Key& key) { return key.character == 13; }

// Back to the clubhouse, which finds no resume request and shows the title.
[[noreturn]] void ReturnWithoutResume(platform::Machine& machine) {
    EnsureStartFile(machine.disk);
    machine.StartProgram("hmg75");
}

[[noreturn]] void Refuse(platform::Machine& machine, const std::vector<std::string>& lines) {
    DrawMessageScreen(machine.screen, lines, "Press any key to return to the clubhouse.");
    machine.TakeKey();
    ReturnWithoutResume(machine);
}

// Waits until the hole files of the holes still to play are where CourseTag says. A course
// moved to floppy asks for its disk; Esc goes back to the clubhouse.
void CheckHoleFiles(platform::Machine& machine, const record::RoundRecord& round) {
    const int from = std::max<int>(1, round.StartHole);
    while (true) {
        std::vector<std::string> missing = MissingHoleFiles(machine.disk, round, from, 18);
        if (missing.empty()) return;
        const std::string dir = HoleFileDir(round);
        const char drive = dir[0];  // HoleFileDir names the drive in capitals
        if (drive != 'A' && drive != 'B') {
            Refuse(machine,
                   {"The hole files of " + round.CourseName + " are missing:",
                    missing.front() + " is not in " + dir, "", "Please install the course again."});
        }
        DrawMessageScreen(machine.screen,
                          {round.CourseName + " is on floppy disk.", "",
                           "Please insert the disk with " + missing.front() + " (" +
                               round.CourseName + ") in drive " + std::string(1, drive) + ":",
                           "", "Press any key when the disk is in the drive."},
                          "Esc = return to the clubhouse");
        if (IsEsc(machine.TakeKey())) ReturnWithoutResume(machine);
    }
}

// Writes a file of the hand-off until it is written or the player gives up with Esc. Each
// failure names the condition and the file and waits for a key, so that room can be made on the
// disk meanwhile. False when the player gave up.
template <typename Write>
bool WriteOrAsk(platform::Machine& machine, const std::string& file, const std::string& lost,
                Write write) {
    for (;;) {
        const int rc = write();
        if (rc == platform::kOk) return true;
        DrawMessageScreen(machine.screen,
                          {std::string(platform::ConditionText(rc)) + ": " + file +
                               " was not written.",
                           "", "Make room on the disk, then press a key to write it again.",
                           "Esc leaves without it: " + lost},
                          "Any key = write again   Esc = leave without it");
        if (IsEsc(machine.TakeKey())) return false;
    }
}

// Everything a finished or interrupted session leaves, then the clubhouse in its place.
[[noreturn]] void Leave(platform::Machine& machine, record::RoundRecord& round, bool finishedNow) {
    if (round.ActiveRound.empty() || round.ActiveRound == "teeoff") round.ActiveRound = "current";
    round.HoleFinished = RoundComplete(round) ? -1 : 0;
    const std::string saved = SavedRoundFileOf(round);
    if (!WriteOrAsk(machine, saved, "the holes of this session are lost.",
                    [&] { return WriteSavedRound(machine.disk, round); })) {
        // Without its saved round a resume request would bring back an older round: the
        // clubhouse starts without one, and the holes of this session are not merged.
        ReturnWithoutResume(machine);
    }
    // The result of a round is left only when its last hole was played in this session, so that
    // leaving a completed round again never merges it twice.
    if (finishedNow) {
        WriteOrAsk(machine, DataDir(round) + std::string(layouts::kRoundResultFile),
                   "the round will not reach the statistics.",
                   [&] { return WriteRoundResult(machine.disk, round); });
    }
    WriteOrAsk(machine, std::string(layouts::kStartFile),
               "the clubhouse will not take the round up again.",
               [&] { return WriteResumeRequest(machine.disk, round); });
    machine.StartProgram("hmg75");
}

PlayView ViewOf(platform::Machine& machine, const record::RoundRecord& round, uint32_t windSeed,
                int lastHole) {
    PlayView view;
    view.lastHole = lastHole;
    if (!RoundComplete(round) && round.StartHole >= 1) {
        view.hole = round.StartHole;
        view.layout = ReadHoleLayout(machine.disk, round, view.hole);
        view.wind = HoleWind(round, view.hole, windSeed);
    }
    return view;
}

}  // namespace

int Links75(platform::Machine& machine, const std::vector<std::string>& /*args*/) {
    record::RoundRecord round;
    if (ReadHandOff(machine.disk, round) != platform::kOk) {
        Refuse(machine, {"SYSTEM.CQM, the round handed over by the clubhouse,",
                         "is missing or damaged: there is no round to play."});
    }
    const std::string step = round.StepWord;
    const bool newRound = step == "t" || step == "T" || step == "1";
    {
        // The saved round carries what the hand-off does not: read it first, then the hand-off
        // over it, so that the hand-off's values win.
        record::RoundRecord saved = round;
        if (!newRound && ReadSavedRound(machine.disk, saved) == platform::kOk) {
            round.RoundLabel = saved.RoundLabel;
            round.PlayerValue = saved.PlayerValue;
            round.PlayerText = saved.PlayerText;
            round.RoundValueA = saved.RoundValueA;
            round.RoundValueB = saved.RoundValueB;
            round.RoundValueC = saved.RoundValueC;
            round.RoundValueD = saved.RoundValueD;
            round.RoundValueE = saved.RoundValueE;
            round.Yardage = saved.Yardage;
            round.HoleTableA = saved.HoleTableA;
            round.HoleTableB = saved.HoleTableB;
        }
    }
    if (round.RoundOver != 0) round.StartHole = 19;  // nothing left to play
    if (round.StartHole < 1) round.StartHole = 1;
    // The statistics merge counts a round by the hole it began on (cell 18 of player 1).
    if (newRound && round.RoundStats(1, 18) == 0) round.RoundStats(1, 18) = round.StartHole;
    if (newRound || round.RoundLabel(1).empty()) {
        round.RoundLabel(1) = machine.clock.DateText();
        round.RoundLabel(2) = machine.clock.TimeText();
    }
    round.PlayersFinished = 0;
    if (!RoundComplete(round)) CheckHoleFiles(machine, round);

    // One seed per session, from the time of day (fixed by the script when headless).
    const uint32_t seed = static_cast<uint32_t>(machine.clock.Micros() / 1000) ^
                          (static_cast<uint32_t>(round.StartHole) << 24);
    Random random = SeedRandom(seed);
    bool finishedNow = false;
    int lastHole = 0;
    PlayView view = ViewOf(machine, round, seed, lastHole);
    DrawPlayScreen(machine.screen, round, view);

    while (true) {
        platform::Key key = machine.TakeKey();
        if (IsEsc(key) || (IsEnter(key) && RoundComplete(round)))
            Leave(machine, round, finishedNow);
        const bool all = key.character == 'f' || key.character == 'F';
        if (!IsEnter(key) && !all) continue;
        do {
            const int hole = round.StartHole;
            HoleLayout layout = ReadHoleLayout(machine.disk, round, hole);
            if (!PlayNextHole(round, layout, random, seed)) break;
            UpdateHoleAverage(machine.disk, round, hole);
            lastHole = hole;
            if (RoundComplete(round)) finishedNow = true;
        } while (all && !RoundComplete(round));
        view = ViewOf(machine, round, seed, lastHole);
        if (RoundComplete(round)) view.message = "The round is complete.";
        DrawPlayScreen(machine.screen, round, view);
    }
}

}  // namespace engine
