// Where each of the engine's services is handed to a component that named it.
#include "platform/engine/engine.h"
#include "platform/facilities/engine_facilities.h"

namespace trigon {

// Connects components to the engine in two ways. For what the engine holds or borrows, `of`
// returns a reference to that very object, so its state is shared by everyone who asks. For the
// rest it returns a small view by value, which stores only an engine pointer and passes each call
// on; copies of a view are interchangeable, and none may be used once the engine is gone.
Camera& Facility<Camera>::of(Engine& e, FacilityKey) {
  return e.camera();
}
Pointer& Facility<Pointer>::of(Engine& e, FacilityKey) {
  return e.pointer();
}
PhysicsSystem& Facility<PhysicsSystem>::of(Engine& e, FacilityKey) {
  return e.physics();
}
PreferenceStore& Facility<PreferenceStore>::of(Engine& e, FacilityKey) {
  return e.prefs();
}
Resources& Facility<Resources>::of(Engine& e, FacilityKey) {
  return e.resources();
}
TaskRunner& Facility<TaskRunner>::of(Engine& e, FacilityKey) {
  return e.tasks();
}
Random& Facility<Random>::of(Engine& e, FacilityKey) {
  return e.random();
}
tween::Runner& Facility<tween::Runner>::of(Engine& e, FacilityKey) {
  return e.tweens();
}
const CultureFormats& Facility<CultureFormats>::of(Engine& e, FacilityKey) {
  return e.culture();
}
Keepsakes& Facility<Keepsakes>::of(Engine& e, FacilityKey) {
  return e.keepsakes();
}
// A component may keep the clock across frames: it copies no time, but reads the engine at each
// call.
FrameClock Facility<FrameClock>::of(Engine& e, FacilityKey) {
  return FrameClock(e);
}
Calendar Facility<Calendar>::of(Engine& e, FacilityKey) {
  return Calendar(e);
}
Vibration Facility<Vibration>::of(Engine& e, FacilityKey) {
  return Vibration(e);
}
DeviceLinks Facility<DeviceLinks>::of(Engine& e, FacilityKey) {
  return DeviceLinks(e);
}
DataFolder Facility<DataFolder>::of(Engine& e, FacilityKey) {
  return DataFolder(e);
}
SceneLoading Facility<SceneLoading>::of(Engine& e, FacilityKey) {
  return SceneLoading(e);
}
HostControls Facility<HostControls>::of(Engine& e, FacilityKey) {
  return HostControls(e);
}

double FrameClock::time() const {
  return engine_->time();
}
float FrameClock::deltaTime() const {
  return engine_->deltaTime();
}
uint64_t FrameClock::frameCount() const {
  return engine_->frameCount();
}
double FrameClock::realtimeSinceStartup() const {
  return engine_->realtimeSinceStartup();
}
void FrameClock::requestFrame() {
  engine_->requestFrame();
}
void FrameClock::wakeAt(double gameTime) {
  engine_->wakeAt(gameTime);
}

WallTime Calendar::wallTime() const {
  return engine_->wallTime();
}
CalendarDate Calendar::today() const {
  return engine_->today();
}

// Does nothing when the host lent no vibrate function, so callers need no check.
void Vibration::vibrate(int ms) {
  engine_->vibrate(ms);
}

void DeviceLinks::openUrl(const std::string& url) {
  engine_->openUrl(url);
}
bool DeviceLinks::copyText(const std::string& text) {
  return engine_->copyText(text);
}
ShareResult DeviceLinks::shareLink(const std::string& title, const std::string& url) {
  return engine_->shareLink(title, url);
}
const std::string& DeviceLinks::pageAddress() const {
  return engine_->pageAddress();
}

void SceneLoading::loadScene(int buildIndex) {
  engine_->loadScene(buildIndex);
}

// The engine holds one handler, so this replaces the earlier one, whichever component set it.
void HostControls::setCommandHandler(std::function<void(HostCommand)> handler) {
  engine_->setCommandHandler(std::move(handler));
}
void HostControls::setBackDepth(int depth) {
  engine_->setBackDepth(depth);
}

// Refers to the string inside the engine's Services: copy it if it must outlast the engine.
const std::string& DataFolder::path() const {
  return engine_->dataDir();
}
AppendFiles* DataFolder::files() const {
  return engine_->files();
}

}  // namespace trigon
