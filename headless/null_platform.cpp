/*
 * Stores window geometry, mode requests and dialogs, answers with scripted mode results, and hands
 * over the pad map as text.
 */
#include "headless/null_platform.h"

void HeadlessWindow::MoveAndSize(int l, int t, int w, int h) {
  left = l;
  top = t;
  width = w;
  height = h;
}

ModeChange ScriptedDisplay::SetMode(int width, int height) {
  requests.push_back({width, height});
  // Outcomes are used first in, first out, and each is used once; when none are queued, every
  // request is applied.
  if (outcomes.empty()) return ModeChange::Applied;
  const ModeChange outcome = outcomes.front();
  outcomes.pop_front();
  return outcome;
}

void ScriptedDialogs::Show(const std::string& title, const std::string& text) { shown.push_back({title, text}); }

PadButtonMapText PadButtonMapInMemory::Read() {
  // Without text the map reads as missing, still under its source name.
  if (!text_) return {PadButtonMapText::Status::Missing, source_, {}, {}};
  return {PadButtonMapText::Status::Read, source_, *text_, {}};
}
