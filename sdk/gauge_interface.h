/* Our declarations of the simulator's panel and gauge interface, as the three modules use it.
 *
 * The records carry the published gauge interface's record and field names in its order, packed
 * to 4 bytes as the simulator's own modules are built (doubles on 4-byte boundaries). The 64-bit
 * builds keep the same order and packing; their records differ from the shipped ones only by
 * pointer width. sdk/layout_checks.h holds the published i686 offsets and sizes and asserts them
 * in the i686 build. Fields the modules name but the published records leave reserved, and the
 * menu table, are our own and listed under "Assumed layouts" in docs/gauge_interface.md. The
 * host (host/) fills these same records.
 *
 * Calling convention: the simulator calls every routine and callback with __stdcall on 32-bit
 * Windows (FSAPI); elsewhere the platform's default convention is used.
 *
 * Plain C so that modules and host built by different compilers agree. */
#ifndef SDK_GAUGE_INTERFACE_H
#define SDK_GAUGE_INTERFACE_H

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define FSAPI __stdcall
#else
#define FSAPI
#endif

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(push, 4)

typedef int16_t SINT16;
typedef uint16_t UINT16;
typedef int32_t SINT32;
typedef uint32_t UINT32;
typedef uint32_t ID;
typedef uint32_t FLAGS32;
typedef double FLOAT64;
typedef int32_t BOOL32;
typedef void* PVOID;

typedef struct PIXPOINT {
  SINT32 x, y;
} PIXPOINT;

typedef struct PIXBOX {
  SINT32 x, y, size_x, size_y;
} PIXBOX;

/* ------------------------------------------------------------------ module ids and versions */

enum {
  MODULE_ID_GAUGES = 0x13,       /* Linkage.module_id */
  IMPORT_ID_PANELS = 0x0F,       /* the panel function table */
  IMPORT_ID_HOST_MENU = 0x01,    /* the host table with the menu functions */
  GAUGE_HEADER_VERSION_FS800 = 800,
  MODULE_VERSION_FS9 = 0x900,
  MODULE_VERSION_FS8 = 0x800
};

/* ------------------------------------------------------------------ gauge callback services */

enum {
  PANEL_SERVICE_PRE_QUERY = 0,
  PANEL_SERVICE_POST_QUERY = 1,
  PANEL_SERVICE_PRE_INSTALL = 2,
  PANEL_SERVICE_POST_INSTALL = 3,
  PANEL_SERVICE_PRE_INITIALIZE = 4,
  PANEL_SERVICE_POST_INITIALIZE = 5,
  PANEL_SERVICE_PRE_UPDATE = 6,
  PANEL_SERVICE_POST_UPDATE = 7,
  PANEL_SERVICE_PRE_GENERATE = 8,
  PANEL_SERVICE_POST_GENERATE = 9,
  PANEL_SERVICE_PRE_DRAW = 10,
  PANEL_SERVICE_POST_DRAW = 11,
  PANEL_SERVICE_PRE_KILL = 12,
  PANEL_SERVICE_POST_KILL = 13,
  PANEL_SERVICE_CONNECT_TO_WINDOW = 14,
  PANEL_SERVICE_DISCONNECT = 15
};

/* ------------------------------------------------------------------ variable types */

typedef enum VAR_TYPE {
  VAR_TYPE_NONE = 0,
  TYPE_FLOAT64 = 33,
  TYPE_BOOL = 34, /* held as a 32-bit integer */
  TYPE_PVOID = 38
} VAR_TYPE;

typedef union UNIVERSAL_VAR {
  FLOAT64 n;
  UINT32 u;
  SINT32 s;
  BOOL32 b;
  PVOID p;
  char* str;
} UNIVERSAL_VAR;

/* A token-variable record: the module fills `id` (the token), initialize_var / lookup_var fill
 * the rest; initialize_var_by_name fills var_ptr with the storage of a variable registered by
 * name. With 4-byte packing the value follows the type directly (offset 12 on i686). */
typedef struct MODULE_VAR {
  UINT32 id;
  PVOID var_ptr;
  UINT32 var_type;
  UNIVERSAL_VAR var_value;
  UNIVERSAL_VAR var_old;
} MODULE_VAR;

/* Token numbers the navigator reads (units in orvant/runtime/sim_link.h). */
enum {
  TOKEN_SECONDS = 5,
  TOKEN_UTC_HOUR = 6,
  TOKEN_UTC_MINUTE = 7,
  TOKEN_UTC_DAY_OF_YEAR = 8,
  TOKEN_UTC_YEAR = 9,
  TOKEN_ON_GROUND = 60,
  TOKEN_LATITUDE = 71,
  TOKEN_LONGITUDE = 72,
  TOKEN_MAGNETIC_VARIATION = 82,
  TOKEN_MAGNETIC_HEADING = 81,
  TOKEN_TRUE_HEADING = 86,
  TOKEN_GROUND_VELOCITY_NORTH = 554,
  TOKEN_GROUND_VELOCITY_EAST = 555,
  TOKEN_ALTITUDE = 829
};

/* Key events. */
enum { KEY_AP_HEADING_SET = 66042 };

/* ------------------------------------------------------------------ images and elements */

typedef enum ELEMENT_TYPE {
  ELEMENT_TYPE_STATIC_IMAGE = 0,
  ELEMENT_TYPE_NEEDLE = 1,
  ELEMENT_TYPE_STRING = 2,
  ELEMENT_TYPE_SLIDER = 3,
  ELEMENT_TYPE_ICON = 4,
  ELEMENT_TYPE_MOVING_IMAGE = 5,
  ELEMENT_TYPE_SPRITE = 6
} ELEMENT_TYPE;

/* Image flags (element.image_flags). Bit 31, IMAGE_ON_SCREEN, is set by the simulator when it
 * has put the element's picture on the panel; a module clears it (SET_OFF_SCREEN) after drawing
 * into a device-context element to ask for a repaint. */
enum {
  IMAGE_USE_TRANSPARENCY = 0x00000001,
  IMAGE_USE_ERASE = 0x00000002,
  IMAGE_USE_BRIGHT = 0x00000004,
  IMAGE_CREATE_DIBSECTION = 0x00000020,
  IMAGE_HIDDEN = 0x40000000,
  IMAGE_ON_SCREEN = 0x80000000u
};

/* A picture the simulator made from a bitmap resource. */
typedef struct IMAGE {
  FLAGS32 flags;
  PIXPOINT dim;  /* width, height in pixels */
  SINT32 pitch;  /* bytes per row */
  PVOID palette;
  UINT32 len;    /* bytes of pixels */
  void* image;   /* the pixels */
  PVOID pdx;
} IMAGE;

typedef struct IMAGE_SET {
  IMAGE* final_image;
  IMAGE* source_image;
  IMAGE* reserved1;
  IMAGE* reserved2;
} IMAGE_SET;

struct GAUGEHDR;
struct ELEMENT_HEADER;

/* Fields every element begins with. */
#define GAUGE_ELEMENT_HEADER_FIELDS                                                          \
  UINT32 element_type;                                                                      \
  ID resource_id;                                                                           \
  PIXPOINT position;                                                                        \
  PIXPOINT previous_position;                                                               \
  PIXPOINT ofs;                                                                             \
  struct GAUGEHDR* gauge_header;                                                            \
  struct ELEMENT_HEADER* previous_element;                                                  \
  struct ELEMENT_HEADER** next_element; /* null-terminated list of children */              \
  PVOID failure_systems;                                                                    \
  FLAGS32 image_flags;                                                                      \
  FLAGS32 aircraft_special_instrumentation;                                                 \
  FLAGS32 reserved

typedef struct ELEMENT_HEADER {
  GAUGE_ELEMENT_HEADER_FIELDS;
} ELEMENT_HEADER;

/* A static image. With IMAGE_CREATE_DIBSECTION the simulator gives it a device context (hdc)
 * over a surface of image_data.final_image->dim pixels that the module may draw into. */
typedef struct ELEMENT_STATIC_IMAGE {
  GAUGE_ELEMENT_HEADER_FIELDS;
  IMAGE_SET image_data;
  IMAGE* save_buffer;
  void* hdc;  /* HDC */
  void* hbmp; /* HBITMAP of the DIB section */
  UINT32 reserved1;
  UINT32 reserved2;
} ELEMENT_STATIC_IMAGE;

struct ELEMENT_ICON;
typedef FLOAT64(FSAPI* ICON_CALLBACK)(struct ELEMENT_ICON* element);

/* An icon: picture `value` (0..num_icons-1) of consecutive resources from resource_id. The
 * fields between the named ones are the simulator's; save_var (the last value shown) is our
 * assumption of what the first of them holds. */
typedef struct ELEMENT_ICON {
  GAUGE_ELEMENT_HEADER_FIELDS;
  MODULE_VAR source_var;
  FLOAT64 save_var;
  UINT32 reserved1[4];
  SINT32 num_icons;
  UINT32 reserved2[2];
  IMAGE_SET* picon_data; /* filled by the simulator, one per picture */
  PVOID reserved3;
  ICON_CALLBACK update_cb;
  PVOID reserved4;
} ELEMENT_ICON;

struct ELEMENT_STRING;
typedef FLOAT64(FSAPI* STRING_CALLBACK)(struct ELEMENT_STRING* element);

/* A text field whose callback formats `string` (room for max_string_length bytes). The named
 * fields at the published offsets are source_var, save_var, string, fg_color, hdc, font_name,
 * max_string_length and update_cb; the others (image_data, box, char_count, bg_color,
 * hilite_color, font_weight, font_charset, font_size, draw_text_flags) are our assumption of
 * what the reserved words between them hold. */
typedef struct ELEMENT_STRING {
  GAUGE_ELEMENT_HEADER_FIELDS;
  MODULE_VAR source_var[3];
  FLOAT64 save_var[3];
  IMAGE_SET image_data;
  char* string;
  PIXPOINT box; /* text box size in design pixels */
  SINT32 char_count;
  UINT32 reserved1[2];
  UINT32 fg_color; /* 0x00BBGGRR */
  UINT32 bg_color;
  UINT32 hilite_color;
  void* hdc;
  PVOID reserved2;
  SINT32 font_weight;
  UINT32 font_charset;
  UINT32 font_size;
  UINT32 draw_text_flags;
  UINT32 reserved3;
  char font_name[32];
  UINT32 reserved4[3];
  UINT16 max_string_length;
  UINT16 reserved5;
  UINT32 reserved6[4];
  STRING_CALLBACK update_cb;
  UINT32 reserved7[2];
} ELEMENT_STRING;

/* ------------------------------------------------------------------ mouse tables */

typedef enum MOUSE_RECT_TYPE {
  MOUSE_RECT_EOL = 0,
  MOUSE_RECT_PARENT = 1,
  MOUSE_RECT_CHILD = 2,
  MOUSE_RECT_END_PARENT = 3,
  MOUSE_RECT_USER = 4
} MOUSE_RECT_TYPE;

typedef enum CURSOR_TYPE {
  CURSOR_NONE = -1,
  CURSOR_NORMAL = 0,
  CURSOR_UPARROW = 1,
  CURSOR_DOWNARROW = 2,
  CURSOR_LEFTARROW = 3,
  CURSOR_RIGHTARROW = 4,
  CURSOR_HAND = 5,
  CURSOR_CROSSHAIR = 6,
  CURSOR_GRAB = 7
} CURSOR_TYPE;

/* Click kinds (mouse_flags of a rectangle, and the flags a handler receives). */
#define MOUSE_RIGHTSINGLE 0x80000000u
#define MOUSE_MIDDLESINGLE 0x40000000u
#define MOUSE_LEFTSINGLE 0x20000000u
#define MOUSE_RIGHTDOUBLE 0x10000000u
#define MOUSE_LEFTDOUBLE 0x04000000u
#define MOUSE_MOVE 0x00400000u
#define MOUSE_DOWN_REPEAT 0x00200000u
#define MOUSE_LEFTRELEASE 0x00020000u
#define MOUSE_WHEEL_UP 0x00004000u
#define MOUSE_WHEEL_DOWN 0x00002000u

typedef BOOL32(FSAPI* MOUSE_FUNCTION)(PIXPOINT* relative_point, FLAGS32 mouse_flags);

typedef struct MOUSERECT {
  UINT32 rect_type; /* MOUSE_RECT_TYPE */
  PIXBOX relative_box;
  SINT32 cursor; /* CURSOR_TYPE */
  ID help_id;
  FLAGS32 mouse_flags;
  ID event_id;
  MOUSE_FUNCTION mouse_function;
  PVOID api_data;
} MOUSERECT;

/* ------------------------------------------------------------------ gauge header */

typedef void(FSAPI* QUERY_ROUTINE)(void);
typedef void(FSAPI* INSTALL_ROUTINE)(PVOID resource_file_handle);
typedef void(FSAPI* INITIALIZE_ROUTINE)(void);
typedef void(FSAPI* UPDATE_ROUTINE)(void);
typedef void(FSAPI* GENERATE_ROUTINE)(UINT32 phase);
typedef void(FSAPI* DRAW_ROUTINE)(void);
typedef void(FSAPI* KILL_ROUTINE)(void);
typedef void(FSAPI* GAUGE_CALLBACK)(struct GAUGEHDR* gauge, SINT32 service_id, UINT32 extra_data);

typedef struct GAUGEHDR {
  UINT32 gauge_header_version; /* 800 */
  const char* gauge_name;
  ELEMENT_HEADER** elements_list; /* head element, then null */
  QUERY_ROUTINE query_routine;
  INSTALL_ROUTINE install_routine;
  INITIALIZE_ROUTINE initialize_routine;
  UPDATE_ROUTINE update_routine;
  GENERATE_ROUTINE generate_routine;
  DRAW_ROUTINE draw_routine;
  KILL_ROUTINE kill_routine;
  PVOID reserved1;
  UINT32 size_x_mm; /* design width value */
  UINT32 size_y_mm;
  float x_adjust;
  float y_adjust;
  PVOID reserved2;
  PVOID reserved3;
  PIXPOINT position;
  PVOID reserved4;
  MOUSERECT* mouse_rect;
  GAUGE_CALLBACK gauge_callback;
  UINT32 user_data;
  const char* parameters;
  PVOID usage;
  PVOID reserved5;
  PVOID reserved6;
  UINT32 size;
  PVOID reserved7;
  FLOAT64 user_area[10];
  FLAGS32 flags;
  PVOID reserved8;
} GAUGEHDR;

/* ------------------------------------------------------------------ panel function table */

typedef void(FSAPI* MODULE_INIT)(void);
typedef void(FSAPI* MODULE_DEINIT)(void);

/* The head every simulator table and the module's Linkage begin with. */
#define GAUGE_LINKAGE_HEAD_FIELDS \
  ID module_id;                   \
  MODULE_INIT module_init;        \
  MODULE_DEINIT module_deinit;    \
  FLAGS32 flags;                  \
  UINT32 priority;                \
  UINT32 version

/* A host service the simulator or another module registered under a name, as returned by
 * panel_get_registered_c_callback: a pointer to an object whose first word is its table of
 * __stdcall functions (see docs/gauge_interface.md, "Host services"). */
typedef PVOID(FSAPI* GET_REGISTERED_C_CALLBACK)(const char* name);

typedef struct PANELS {
  GAUGE_LINKAGE_HEAD_FIELDS;
  PVOID reserved1[5];
  BOOL32(FSAPI* is_panel_window_visible_ident)(UINT32 panel_id);
  PVOID tooltip_units_getset;
  PVOID reserved2[11];
  UINT32(FSAPI* element_list_query)(ELEMENT_HEADER* element);
  UINT32(FSAPI* element_list_install)(ELEMENT_HEADER* element, PVOID resource_file_handle);
  UINT32(FSAPI* element_list_initialize)(ELEMENT_HEADER* element);
  UINT32(FSAPI* element_list_update)(ELEMENT_HEADER* element);
  UINT32(FSAPI* element_list_generate)(ELEMENT_HEADER* element, UINT32 phase);
  UINT32(FSAPI* element_list_plot)(ELEMENT_HEADER* element);
  UINT32(FSAPI* element_list_erase)(ELEMENT_HEADER* element);
  UINT32(FSAPI* element_list_kill)(ELEMENT_HEADER* element);
  PVOID mouse_list_install;
  PVOID mouse_list_register;
  PVOID mouse_list_unregister;
  BOOL32(FSAPI* panel_window_toggle)(UINT32 panel_id);
  UINT32(FSAPI* trigger_key_event)(ID event_id, UINT32 value);
  void(FSAPI* register_var_by_name)(PVOID var, UINT32 var_type, const char* name);
  void(FSAPI* initialize_var)(MODULE_VAR* module_var);
  void(FSAPI* initialize_var_by_name)(MODULE_VAR* module_var, const char* name);
  void(FSAPI* lookup_var)(MODULE_VAR* module_var);
  void(FSAPI* unregister_var_by_name)(const char* name);
  void(FSAPI* unregister_all_named_vars)(void);
  PVOID reserved3;
  PVOID reserved4;
  PVOID panel_window_close_ident;
  PVOID panel_window_open_ident;
  PVOID panel_window_toggle_hud_color;
  PVOID panel_window_toggle_hud_units;
  PVOID radio_stack_popup;
  PVOID radio_stack_autoclose;
  SINT32(FSAPI* check_named_variable)(const char* name); /* -1 when not held */
  SINT32(FSAPI* register_named_variable)(const char* name);
  FLOAT64(FSAPI* get_named_variable_value)(SINT32 id);
  PVOID get_named_variable_typed_value;
  void(FSAPI* set_named_variable_value)(SINT32 id, FLOAT64 value);
  PVOID set_named_variable_typed_value;
  PVOID reserved5;
  PVOID reserved6;
  const char*(FSAPI* get_name_of_named_variable)(SINT32 id);
  PVOID reserved7;
  PVOID panel_resource_string_get;
  PVOID panel_window_toggle_menu_id;
  PVOID reserved8;
  PVOID reserved9;
  PVOID element_use_color;
  PVOID set_gauge_flags;
  PVOID get_gauge_flags;
  PVOID gauge_calculator_code_precompile;
  PVOID execute_calculator_code;
  PVOID format_calculator_string;
  PVOID reserved10;
  PVOID reserved11;
  SINT32(FSAPI* get_units_enum)(const char* unit_name);
  SINT32(FSAPI* get_aircraft_var_enum)(const char* var_name);
  FLOAT64(FSAPI* aircraft_varget)(SINT32 simvar, SINT32 units, SINT32 index);
  PVOID panel_register_c_callback;
  GET_REGISTERED_C_CALLBACK panel_get_registered_c_callback; /* null result: no such service */
  PVOID panel_get_aircraft_c_callback;
  PVOID send_key_event;
  PVOID register_key_event_handler;
  PVOID unregister_key_event_handler;
} PANELS;

/* ------------------------------------------------------------------ host table 0x01 (menus) */

/* Not part of the published gauge interface: the layout is our assumption (docs/
 * gauge_interface.md). Only the navigator's menu adapter (orvant/runtime/sim_tables.cpp) calls
 * through it, and only when the simulator filled import 0x01. */

typedef void(FSAPI* MENU_CALLBACK)(UINT32 menu_id, PVOID context, UINT32 extra);

typedef struct HOST_MENU_TABLE {
  ID fn_id;
  UINT32 version;
  /* Adds a menu item under parent_id (0: the top-level menu bar). */
  BOOL32(FSAPI* add_menu_item)(UINT32 parent_id, UINT32 item_id, const char* caption);
  BOOL32(FSAPI* remove_menu_item)(UINT32 item_id);
  /* The navigator passes (8, callback, its context, 0x80050000) to both. */
  BOOL32(FSAPI* register_menu_callback)(UINT32 kind, MENU_CALLBACK callback, PVOID context,
                                        UINT32 flags);
  BOOL32(FSAPI* unregister_menu_callback)(UINT32 kind, MENU_CALLBACK callback, PVOID context,
                                          UINT32 flags);
} HOST_MENU_TABLE;

/* ------------------------------------------------------------------ host services by name */

/* The traffic-information service, asked for by name through panel_get_registered_c_callback.
 * Its layout is our assumption (docs/gauge_interface.md, "Host services"): a COM-style object
 * whose first word points at its function table; every function is __stdcall on 32-bit Windows
 * and takes the object first. The three bookkeeping entries at the head are never called. */
#define TRAFFIC_INFO_SERVICE_NAME "ITrafficInfo"
#define TRAFFIC_PROPERTY_ATC_ID "ATC ID"
enum { TRAFFIC_TEXT_CAPACITY = 260 }; /* at most 259 characters and the terminator */

typedef struct TRAFFIC_INFO TRAFFIC_INFO;
typedef struct TRAFFIC_INFO_FUNCTIONS {
  PVOID query_interface;
  PVOID add_ref;
  PVOID release;
  /* Fills up to `count` object numbers of the traffic within `range` (1.0 with count 1: the
   * user aircraft alone); answers how many it wrote. */
  UINT32(FSAPI* get_object_ids)(TRAFFIC_INFO* self, FLOAT64 range, UINT32* ids, UINT32 count);
  /* The number of a property by name, -1 when there is none. */
  SINT32(FSAPI* get_property_id)(TRAFFIC_INFO* self, const char* name);
  /* Writes the property of an object as terminated text into `text` (capacity bytes); non-zero
   * when it did. */
  BOOL32(FSAPI* get_property_text)(TRAFFIC_INFO* self, UINT32 object_id, SINT32 property,
                                   char* text, UINT32 capacity);
} TRAFFIC_INFO_FUNCTIONS;

struct TRAFFIC_INFO {
  const TRAFFIC_INFO_FUNCTIONS* functions;
};

/* ------------------------------------------------------------------ exported records */

typedef struct IMPORT_ENTRY {
  ID fn_id;
  PVOID fn_ptr; /* filled by the simulator before module initialisation */
} IMPORT_ENTRY;

/* The Linkage record: module id 0x13, initialisation, shutdown, flags, priority, version, then
 * a null-terminated array of gauge headers, declared here with the largest count any of our
 * modules uses. */
typedef struct GAUGESLINKAGE {
  GAUGE_LINKAGE_HEAD_FIELDS;
  GAUGEHDR* gauge_headers[4];
} GAUGESLINKAGE;

/* ------------------------------------------------------------------ GPS flight-plan block */

/* The block the simulator publishes under "FS2002 GPS DATA" (read by byte offset). */
enum {
  GPS_DATA_PLAN_LOADED = 64,   /* 4 bytes, non-zero when a plan is loaded */
  GPS_DATA_MUST_BE_ZERO = 72,  /* 4 bytes */
  GPS_DATA_WAYPOINT_COUNT = 168, /* 4 bytes, unsigned */
  GPS_DATA_WAYPOINT_ARRAY = 172, /* 4 bytes on the 32-bit simulator: address of the array */
  GPS_WAYPOINT_SIZE = 64,
  GPS_WAYPOINT_LATITUDE = 8,   /* int64, low 16 bits cleared, x 2.0951091487837895e-15 deg */
  GPS_WAYPOINT_LONGITUDE = 16, /* int64, low 16 bits cleared, x 360/2^64 deg */
  GPS_WAYPOINT_IDENT = 56      /* zero-terminated text */
};

#pragma pack(pop)

#ifdef __cplusplus
}
#endif

#include "layout_checks.h"

#endif
