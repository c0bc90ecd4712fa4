/*
 * Records or scripts the platform calls the game makes. The canvas logs pen, plot and line calls
 * only while recording is on. The display and dialogs fakes log every request and take their
 * answers from queues, falling back to a default once a queue runs dry.
 */
#include "tests/support/fakes.h"

void RecordingCanvas::Clear() {
  ++clearCount;
  // Ops are dropped and clears counted even while recording is off.
  ops.clear();
}

void RecordingCanvas::SetPenColor(Color color) {
  if (recording) ops.push_back({CanvasOp::Kind::PenColor, color});
}

void RecordingCanvas::SetPenWidth(int16_t width) {
  if (recording) ops.push_back({CanvasOp::Kind::PenWidth, {}, width});
}

void RecordingCanvas::Plot(float x, float y) {
  // A plot is stored as a line whose two ends are the same point.
  if (recording) ops.push_back({CanvasOp::Kind::Plot, {}, 0, x, y, x, y});
}

void RecordingCanvas::Line(float x1, float y1, float x2, float y2) {
  if (recording) ops.push_back({CanvasOp::Kind::Line, {}, 0, x1, y1, x2, y2});
}

TestPictures::TestPictures() {
  const char* names[6] = {"title", "playfield", "gameover", "youwin", "levelcomplete", "howtoplay"};
  for (int i = 0; i < 6; ++i) pictures_[i].name = names[i];
  // The screen set points into pictures_, so each screen is told apart by address.
  screens_ = {&pictures_[0], &pictures_[1], &pictures_[2], &pictures_[3], &pictures_[4], &pictures_[5]};
}

void FakeWindow::MoveAndSize(int l, int t, int w, int h) {
  left = l;
  top = t;
  width = w;
  height = h;
}

ModeChange ScriptedDisplay::SetMode(int width, int height) {
  requests.push_back({width, height});
  // With nothing queued, every mode change succeeds.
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
  // With no answers queued, every yes/no question is declined.
  return buttons == DialogButtons::YesNo ? DialogAnswer::No : DialogAnswer::Ok;
}
