/* Compile-time checks of the record layouts the simulator relies on, for the 32-bit build that
 * is shipped. docs/gauge_interface.md says which of these layouts are assumed. Included at the
 * end of gauge_interface.h. */
#ifndef SDK_LAYOUT_CHECKS_H
#define SDK_LAYOUT_CHECKS_H

#if defined(__cplusplus) && defined(_WIN32) && !defined(_WIN64)
#include <cstddef>

#define SDK_CHECK_SIZE(type, n) static_assert(sizeof(type) == (n), #type " size")
#define SDK_CHECK_OFFSET(type, field, n) \
  static_assert(offsetof(type, field) == (n), #type "." #field " offset")

SDK_CHECK_SIZE(PIXPOINT, 8);
SDK_CHECK_SIZE(PIXBOX, 16);
SDK_CHECK_SIZE(UNIVERSAL_VAR, 8);

SDK_CHECK_OFFSET(MODULE_VAR, var_ptr, 4);
SDK_CHECK_OFFSET(MODULE_VAR, var_type, 8);
SDK_CHECK_OFFSET(MODULE_VAR, var_value, 16);
SDK_CHECK_OFFSET(MODULE_VAR, var_old, 24);
SDK_CHECK_SIZE(MODULE_VAR, 32);

SDK_CHECK_OFFSET(MOUSERECT, relative_box, 4);
SDK_CHECK_OFFSET(MOUSERECT, cursor, 20);
SDK_CHECK_OFFSET(MOUSERECT, mouse_flags, 28);
SDK_CHECK_OFFSET(MOUSERECT, mouse_function, 36);
SDK_CHECK_SIZE(MOUSERECT, 44);

SDK_CHECK_OFFSET(ELEMENT_HEADER, position, 8);
SDK_CHECK_OFFSET(ELEMENT_HEADER, gauge_header, 32);
SDK_CHECK_OFFSET(ELEMENT_HEADER, next_element, 40);
SDK_CHECK_OFFSET(ELEMENT_HEADER, image_flags, 48);
SDK_CHECK_SIZE(ELEMENT_HEADER, 60);
SDK_CHECK_OFFSET(ELEMENT_STATIC_IMAGE, image_data, 60);
SDK_CHECK_OFFSET(ELEMENT_STATIC_IMAGE, hdc, 76);
SDK_CHECK_SIZE(ELEMENT_STATIC_IMAGE, 84);
SDK_CHECK_OFFSET(ELEMENT_ICON, source_var, 64);
SDK_CHECK_SIZE(IMAGE, 24);

SDK_CHECK_OFFSET(GAUGEHDR, gauge_name, 4);
SDK_CHECK_OFFSET(GAUGEHDR, elements_list, 8);
SDK_CHECK_OFFSET(GAUGEHDR, query_routine, 12);
SDK_CHECK_OFFSET(GAUGEHDR, kill_routine, 36);
SDK_CHECK_OFFSET(GAUGEHDR, size_x_mm, 44);
SDK_CHECK_OFFSET(GAUGEHDR, mouse_rect, 80);
SDK_CHECK_OFFSET(GAUGEHDR, gauge_callback, 84);

SDK_CHECK_OFFSET(PANELS, element_list_query, 16);
SDK_CHECK_OFFSET(PANELS, element_list_kill, 44);
SDK_CHECK_OFFSET(PANELS, panel_window_toggle, 60);
SDK_CHECK_OFFSET(PANELS, trigger_key_event, 64);
SDK_CHECK_OFFSET(PANELS, register_var_by_name, 68);
SDK_CHECK_OFFSET(PANELS, lookup_var, 80);
SDK_CHECK_OFFSET(PANELS, check_named_variable, 124);

SDK_CHECK_SIZE(IMPORT_ENTRY, 8);
SDK_CHECK_OFFSET(GAUGESLINKAGE, module_init, 4);
SDK_CHECK_OFFSET(GAUGESLINKAGE, module_version, 20);
SDK_CHECK_OFFSET(GAUGESLINKAGE, gauge_headers, 24);

#undef SDK_CHECK_SIZE
#undef SDK_CHECK_OFFSET
#endif

#endif
