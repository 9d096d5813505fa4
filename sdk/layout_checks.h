/* The published i686 layout of the gauge interface's records: offsets and sizes in bytes as the
 * simulator's own 4-byte-packed modules see them. Asserted in the 32-bit Windows build (the one
 * that is shipped); the 64-bit builds keep the same field order with wider pointers. The numbers
 * come from the published interface, not from these declarations: a field moved, added or
 * retyped in gauge_interface.h stops the i686 build here. Included at the end of
 * gauge_interface.h. */
#ifndef SDK_LAYOUT_CHECKS_H
#define SDK_LAYOUT_CHECKS_H

#if defined(__cplusplus) && defined(_WIN32) && !defined(_WIN64)
#include <cstddef>

/* Each use expands to a complete static_assert with its own semicolon, so the table's lines end
   without one. The message is the stringized type name joined with " size", so a failing check
   names the record, as in "MOUSERECT size". sizeof also accepts a qualified member such as
   ELEMENT_STRING::font_name, which checks one field's width on its own: font_name must be 32
   bytes, max_string_length 2 and GAUGEHDR's user_area 80. Because the checks sit inside the 32-bit
   Windows C++ guard, other builds compile none of them. */
#define SDK_SIZE(type, n) static_assert(sizeof(type) == (n), #type " size");
/* Checks a field's byte offset with offsetof. The message joins type, a dot and field by literal
   concatenation, as in "GAUGEHDR.user_area offset". Only selected fields are listed, so the gap
   between two listed offsets is not always one field's size. For example, MODULE_VAR's var_value
   at 12 and var_old at 20 leave 8 bytes, and var_old to the record size of 28 leaves 8 more. Both
   macros are undefined after the table, so they do not reach the files that include
   gauge_interface.h. */
#define SDK_AT(type, field, n) \
  static_assert(offsetof(type, field) == (n), #type "." #field " offset");

/* record                  field                            offset / size */
SDK_SIZE(PIXPOINT,                                           8)
SDK_SIZE(PIXBOX,                                             16)
SDK_SIZE(UNIVERSAL_VAR,                                      8)

SDK_AT(MODULE_VAR,          id,                              0)
SDK_AT(MODULE_VAR,          var_ptr,                         4)
SDK_AT(MODULE_VAR,          var_type,                        8)
SDK_AT(MODULE_VAR,          var_value,                       12)
SDK_AT(MODULE_VAR,          var_old,                         20)
SDK_SIZE(MODULE_VAR,                                         28)

SDK_AT(IMAGE,               flags,                           0)
SDK_AT(IMAGE,               dim,                             4)
SDK_AT(IMAGE,               pitch,                           12)
SDK_AT(IMAGE,               palette,                         16)
SDK_AT(IMAGE,               len,                             20)
SDK_AT(IMAGE,               image,                           24)
SDK_AT(IMAGE,               pdx,                             28)
SDK_SIZE(IMAGE,                                              32)

SDK_AT(MOUSERECT,           rect_type,                       0)
SDK_AT(MOUSERECT,           relative_box,                    4)
SDK_AT(MOUSERECT,           cursor,                          20)
SDK_AT(MOUSERECT,           help_id,                         24)
SDK_AT(MOUSERECT,           mouse_flags,                     28)
SDK_AT(MOUSERECT,           event_id,                        32)
SDK_AT(MOUSERECT,           mouse_function,                  36)
SDK_AT(MOUSERECT,           api_data,                        40)
SDK_SIZE(MOUSERECT,                                          44)

SDK_AT(ELEMENT_HEADER,      element_type,                    0)
SDK_AT(ELEMENT_HEADER,      resource_id,                     4)
SDK_AT(ELEMENT_HEADER,      position,                        8)
SDK_AT(ELEMENT_HEADER,      gauge_header,                    32)
SDK_AT(ELEMENT_HEADER,      next_element,                    40)
SDK_AT(ELEMENT_HEADER,      image_flags,                     48)
SDK_SIZE(ELEMENT_HEADER,                                     60)

SDK_AT(ELEMENT_STATIC_IMAGE, image_data,                     60)
SDK_AT(ELEMENT_STATIC_IMAGE, save_buffer,                    76)
SDK_AT(ELEMENT_STATIC_IMAGE, hdc,                            80)
SDK_AT(ELEMENT_STATIC_IMAGE, hbmp,                           84)
SDK_SIZE(ELEMENT_STATIC_IMAGE,                               96)

SDK_AT(ELEMENT_ICON,        source_var,                      60)
SDK_AT(ELEMENT_ICON,        num_icons,                       112)
SDK_AT(ELEMENT_ICON,        picon_data,                      124)
SDK_AT(ELEMENT_ICON,        update_cb,                       132)
SDK_SIZE(ELEMENT_ICON,                                       140)

SDK_AT(ELEMENT_STRING,      source_var,                      60)
SDK_AT(ELEMENT_STRING,      save_var,                        144)
SDK_AT(ELEMENT_STRING,      string,                          184)
SDK_AT(ELEMENT_STRING,      fg_color,                        208)
SDK_AT(ELEMENT_STRING,      hdc,                             220)
SDK_AT(ELEMENT_STRING,      font_name,                       248)
SDK_SIZE(ELEMENT_STRING::font_name,                          32)
SDK_AT(ELEMENT_STRING,      max_string_length,               292)
SDK_SIZE(ELEMENT_STRING::max_string_length,                  2)
SDK_AT(ELEMENT_STRING,      update_cb,                       312)
SDK_SIZE(ELEMENT_STRING,                                     324)

SDK_AT(GAUGEHDR,            gauge_header_version,            0)
SDK_AT(GAUGEHDR,            gauge_name,                      4)
SDK_AT(GAUGEHDR,            elements_list,                   8)
SDK_AT(GAUGEHDR,            query_routine,                   12)
SDK_AT(GAUGEHDR,            kill_routine,                    36)
SDK_AT(GAUGEHDR,            size_x_mm,                       44)
SDK_AT(GAUGEHDR,            position,                        68)
SDK_AT(GAUGEHDR,            mouse_rect,                      80)
SDK_AT(GAUGEHDR,            gauge_callback,                  84)
SDK_AT(GAUGEHDR,            user_data,                       88)
SDK_AT(GAUGEHDR,            parameters,                      92)
SDK_AT(GAUGEHDR,            usage,                           96)
SDK_AT(GAUGEHDR,            size,                            108)
SDK_AT(GAUGEHDR,            user_area,                       116)
SDK_SIZE(GAUGEHDR::user_area,                                80)
SDK_AT(GAUGEHDR,            flags,                           196)
SDK_SIZE(GAUGEHDR,                                           204)

SDK_AT(PANELS,              module_id,                       0)
SDK_AT(PANELS,              module_init,                     4)
SDK_AT(PANELS,              module_deinit,                   8)
SDK_AT(PANELS,              flags,                           12)
SDK_AT(PANELS,              priority,                        16)
SDK_AT(PANELS,              version,                         20)
SDK_AT(PANELS,              is_panel_window_visible_ident,   44)
SDK_AT(PANELS,              tooltip_units_getset,            48)
SDK_AT(PANELS,              element_list_query,              96)
SDK_AT(PANELS,              panel_window_toggle,             140)
SDK_AT(PANELS,              trigger_key_event,               144)
SDK_AT(PANELS,              register_var_by_name,            148)
SDK_AT(PANELS,              initialize_var_by_name,          156)
SDK_AT(PANELS,              lookup_var,                      160)
SDK_AT(PANELS,              check_named_variable,            204)
SDK_AT(PANELS,              get_named_variable_value,        212)
SDK_AT(PANELS,              set_named_variable_value,        220)
SDK_AT(PANELS,              panel_resource_string_get,       244)
SDK_AT(PANELS,              get_units_enum,                  292)
SDK_AT(PANELS,              aircraft_varget,                 300)
SDK_AT(PANELS,              panel_get_registered_c_callback, 308)
SDK_SIZE(PANELS,                                             328)

SDK_SIZE(IMPORT_ENTRY,                                       8)
SDK_AT(GAUGESLINKAGE,       module_id,                       0)
SDK_AT(GAUGESLINKAGE,       module_init,                     4)
SDK_AT(GAUGESLINKAGE,       module_deinit,                   8)
SDK_AT(GAUGESLINKAGE,       flags,                           12)
SDK_AT(GAUGESLINKAGE,       priority,                        16)
SDK_AT(GAUGESLINKAGE,       version,                         20)
SDK_AT(GAUGESLINKAGE,       gauge_headers,                   24)

#undef SDK_SIZE
#undef SDK_AT
#endif

#endif
