#include "host_services.h"

#include <cstring>

namespace {

char g_atc_id[TRAFFIC_TEXT_CAPACITY];

// Asks the traffic service for the user aircraft's "ATC ID" text; false at the first failing
// step. The service may write up to the capacity; the last byte is terminated regardless.
bool ReadAtcId(const PANELS* panels, char* text) {
  if (panels == nullptr || panels->panel_get_registered_c_callback == nullptr) return false;
  auto* service = static_cast<TRAFFIC_INFO*>(
      panels->panel_get_registered_c_callback(TRAFFIC_INFO_SERVICE_NAME));
  if (service == nullptr || service->functions == nullptr) return false;
  const TRAFFIC_INFO_FUNCTIONS* f = service->functions;
  if (f->get_object_ids == nullptr || f->get_property_id == nullptr ||
      f->get_property_text == nullptr)
    return false;
  constexpr FLOAT64 kUserAircraftRange = 1.0;
  constexpr UINT32 kOneObject = 1;
  UINT32 object_id = 0;
  if (f->get_object_ids(service, kUserAircraftRange, &object_id, kOneObject) != kOneObject)
    return false;
  SINT32 property = f->get_property_id(service, TRAFFIC_PROPERTY_ATC_ID);
  if (property < 0) return false;
  if (f->get_property_text(service, object_id, property, text, TRAFFIC_TEXT_CAPACITY) == 0)
    return false;
  text[TRAFFIC_TEXT_CAPACITY - 1] = 0;
  return true;
}

}  // namespace

const char* AtcIdentification(const PANELS* panels) {
  std::memset(g_atc_id, 0, sizeof g_atc_id);
  if (!ReadAtcId(panels, g_atc_id)) g_atc_id[0] = 0;
  return g_atc_id;
}
