#pragma once

#include <QString>

class Session;

// The exercise panel's text for the session's diagram as it stands, and the
// hint; empty when no exercise was started (and the hint once it is over).
QString exercisePanelText(const Session& session);
QString exerciseHintText(const Session& session);
