/*
 * Answers the traffic-information service for the user aircraft only. RegisteredCallback hands out
 * g_traffic when asked by the service name, and its function table reports one object id, gives an
 * id only to the ATC ID property name, and copies SimState::atc_id into the caller's buffer.
 */
#include "traffic_service.h"

#include <cstring>

#include "sim_state.h"

namespace host {
namespace {

constexpr UINT32 kUserAircraftObject = 1;
constexpr SINT32 kAtcIdProperty = 1;
constexpr SINT32 kNoProperty = -1;

UINT32 FSAPI GetObjectIds(TRAFFIC_INFO*, FLOAT64, UINT32* ids, UINT32 count) {
  if (ids == nullptr || count == 0) return 0;
  ids[0] = kUserAircraftObject;
  return 1;
}

SINT32 FSAPI GetPropertyId(TRAFFIC_INFO*, const char* name) {
  return name != nullptr && std::strcmp(name, TRAFFIC_PROPERTY_ATC_ID) == 0 ? kAtcIdProperty
                                                                           : kNoProperty;
}

BOOL32 FSAPI GetPropertyText(TRAFFIC_INFO*, UINT32 object_id, SINT32 property, char* text,
                             UINT32 capacity) {
  if (object_id != kUserAircraftObject || property != kAtcIdProperty || text == nullptr ||
      capacity == 0)
    return 0;
  const std::string& id = Sim().atc_id;
  // Copies at most capacity - 1 characters so the terminator always fits: with capacity 4 and an
  // id of "N123AB", "N12" is copied and text[3] is set to zero.
  size_t n = id.size() < capacity - 1 ? id.size() : capacity - 1;
  std::memcpy(text, id.data(), n);
  text[n] = 0;
  return 1;
}

// The first three entries of the table stay null; only object ids, property ids and property text
// are answered.
const TRAFFIC_INFO_FUNCTIONS g_functions = {nullptr,       nullptr,       nullptr, GetObjectIds,
                                            GetPropertyId, GetPropertyText};
TRAFFIC_INFO g_traffic = {&g_functions};

}  // namespace

PVOID FSAPI RegisteredCallback(const char* name) {
  if (name != nullptr && std::strcmp(name, TRAFFIC_INFO_SERVICE_NAME) == 0) return &g_traffic;
  return nullptr;
}

}  // namespace host
