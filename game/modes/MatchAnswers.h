#pragma once
// How the scoring (UIManager), the display (HudManager) and the modes' decisions answer
// the match's events (game/gameplay/MatchEvents.h). Each answer finds its piece through
// the menu root and does nothing while there is none.
#include <string>

// Connects every answer below to its event. Once per process (game/GameWiring.cpp).
void ConnectMatchAnswers();

struct ModeRules;

// Constants::isWonSingleWicketMatch is written here alone: the innings' result, in a mode
// that records it.
void RecordSingleWicketResult(const ModeRules& rules, bool won);

// A wicket in the current mode: single wicket records the loss, the status goes to the
// trace, the mode's out screen opens after its delay, and the pause button goes.
void AnswerWicket();

// A fielder stopped the struck ball: the runs run so far (the runs meter, whole runs) go
// to the trace with the fielder's name, and the scoring counts them.
void AnswerFielded(const std::string& fielder);

// A fresh innings: the scoring's last scored ball and every mode's runs and balls on the
// display back to nothing.
void AnswerInningsReset();
