#pragma once
// The user kinds (TDM::UserFlag, the registration's "stafftype") and powers (TDM::UserPower,
// the registration's "power") that the client sends and tests. The server defines them; the
// client only compares. Plain ints, so that session fields and tables compare without casts.

namespace UserKind {
inline constexpr int None = 0; // the user's staff registration is not complete
inline constexpr int DeclaringUnit = 20;
inline constexpr int Athlete = 21;
inline constexpr int OrgManager = 22;
inline constexpr int Coach = 23;
inline constexpr int CompetingUnit = 24; // also traditional schools
inline constexpr int FitnessUser = 25;   // only the fitness-result pages test it
inline constexpr int Judge = 27;         // registered and competition judges alike
inline constexpr int Parent = 29;
inline constexpr int SportsSchool = 30; // sports schools and training bases
inline constexpr int CountyUnit = 34;   // county or second-level declaring unit
} // namespace UserKind

namespace UserPower {
inline constexpr int Plain = 0;       // athletes, coaches, registered judges, parents
inline constexpr int Unit = 2;        // declaring and competing units, schools, county units
inline constexpr int Manager = 6;     // organisation management, competition judges
inline constexpr int JudgeOffice = 7; // organisation users who only run the judges
inline constexpr int Full = 9;        // full power of the organisation: "9 or more"
inline constexpr int System = 99;     // the platform's own administrators: "99 or more"
} // namespace UserPower
