// A bench for one mapping update: tables, run state, simulator inputs, two fake devices and
// the events sent, recorded in order.
#pragma once

#include <cstdint>
#include <vector>

#include "pad_tables.h"
#include "pad_update.h"

namespace padio {

struct SentEvent {
  uint32_t event;
  int32_t value;
  bool operator==(const SentEvent& o) const { return event == o.event && value == o.value; }
};

struct MappingBench {
  PadTables t;
  PadRunState s;
  SimInputs in;
  DeviceInputs dev;
  std::vector<SentEvent> sent;

  MappingBench() {
    ResetRunState(&s);
    dev.count = 2;
    for (int d = 0; d < 2; ++d) {
      dev.device[d].axis_count = 8;
      dev.device[d].button_count = 32;
      dev.device[d].hat_count = 1;
      for (int32_t& h : dev.device[d].hat) h = -1;
    }
  }
  // Binds a channel to axis `axis` of device 0.
  AxisChannel& Bind(int channel, int axis) {
    t.channels[channel].device = 0;
    t.channels[channel].axis = axis;
    return t.channels[channel];
  }
  KeyFunction& BindKey(int key, int button_id) {
    t.keys[key].device = 0;
    t.keys[key].button = button_id;
    return t.keys[key];
  }
  std::vector<SentEvent> Update() {
    sent.clear();
    RunPadUpdate(&t, &s, in, dev, &MappingBench::Record, this);
    return sent;
  }
  static void Record(void* ctx, uint32_t event, int32_t value) {
    static_cast<MappingBench*>(ctx)->sent.push_back({event, value});
  }
};

}  // namespace padio
