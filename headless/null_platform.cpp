#include "headless/null_platform.h"

void HeadlessWindow::MoveAndSize(int l, int t, int w, int h) {
  left = l;
  top = t;
  width = w;
  height = h;
}

ModeChange ScriptedDisplay::SetMode(int width, int height) {
  requests.push_back({width, height});
  if (outcomes.empty()) return ModeChange::Applied;
  const ModeChange outcome = outcomes.front();
  outcomes.pop_front();
  return outcome;
}

DialogAnswer ScriptedDialogs::Show(const std::string& title, const std::string& text, DialogButtons buttons) {
  shown.push_back({title, text, buttons});
  if (!answers.empty()) {
    const DialogAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  return buttons == DialogButtons::YesNo ? DialogAnswer::No : DialogAnswer::Ok;
}

PadButtonMapText PadButtonMapInMemory::Read() {
  if (!text_) return {PadButtonMapText::Status::Missing, source_, {}, {}};
  return {PadButtonMapText::Status::Read, source_, *text_, {}};
}
