#pragma once
// Field groups that several layouts share, in the order they all write them.

namespace layouts {

// The sixteen numbers that open both STARTUP.SDT and SYSTEM.CQM: players, start hole, weather,
// wind, pins and tees, and the card's rating.
template <typename V, typename R>
void PlayersAndConditions(V& v, R& r) {
    v.Int(r.PlayerCount, "PlayerCount");
    v.Int(r.StartHole, "StartHole");
    v.Real(r.PrecipitationLevel, "PrecipitationLevel");
    v.Int(r.WindKind, "WindKind");
    v.Real(r.WindInitial, "WindInitial");
    v.Real(r.SpareCondition, "SpareCondition");
    v.Real(r.GroundCondition, "GroundCondition");
    v.Real(r.SkyCondition, "SkyCondition");
    v.Int(r.WindMin, "WindMin");
    v.Int(r.WindMax, "WindMax");
    v.Int(r.PinChoice, "PinChoice");
    v.Int(r.TeeChoice, "TeeChoice");
    v.Real(r.TeeInUse, "TeeInUse");
    v.Real(r.Temperature, "Temperature");
    v.Real(r.WindDirection, "WindDirection");
    v.Real(r.CardRating, "CardRating");
}

// RemovedClubs (player 1 clubs 1-4, then players 2-4), Characteristics (player 1 values 1-12,
// then players 2-4), Handedness(1..4): the order of STARTUP.SDT, SYSTEM.CQM and the saved round.
template <typename V, typename R>
void ClubsAndCharacteristics(V& v, R& r) {
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k) v.Int(r.RemovedClubs(p, k), "RemovedClubs", p, k);
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 12; ++k) v.Int(r.Characteristics(p, k), "Characteristics", p, k);
    for (int p = 1; p <= 4; ++p) v.Int(r.Handedness(p), "Handedness", p);
}

// One course record, as ftable.crx and a course entry file hold it: name, hole-average file,
// card file and tag (k numbers the record in the table; 0 for an entry file). A transferred
// entry file has its tag on a line of its own.
template <typename V, typename E>
void CourseRecordFields(V& v, E& e, int k = 0, bool tagOnOwnLine = false) {
    v.Text(e.Name, "Name", k);
    v.Text(e.AverageFile, "AverageFile", k);
    v.Text(e.CardFile, "CardFile", k);
    if (tagOnOwnLine) v.EndLine();
    v.Text(e.Tag, "Tag", k);
    v.EndLine();
}

}  // namespace layouts
