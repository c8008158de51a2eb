// The content check's look at the tables under Config/.
#pragma once

namespace game {

// Logs "file:line: what is wrong" for every text that a language lacks, every picture that does not
// exist and every reference to a row that is not there.
void CheckTables();

}  // namespace game
