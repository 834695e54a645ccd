/* The one entry point of libnadrel.so, shared by the library and the program that loads it.
   C-compatible so the host can bind it with dlsym by the name NADREL_ENTRY_NAME. */
#ifndef NADREL_API_H
#define NADREL_API_H

#include <stdint.h>
#ifdef __cplusplus
#define NADREL_EXTERN_C extern "C"
#else
#include <stdbool.h>
#define NADREL_EXTERN_C
#endif

/* Bytes of the host's result buffer: at most 254 bytes of text and the terminating zero. */
#define NADREL_RESULT_BUFFER_SIZE 255
#define NADREL_ENTRY_NAME "CreateDLLForm"

/* Asks the results feed of the named lottery whether it holds a draw newer than newest_issue.
   app_handle and screen are unused on Linux (pass NULL). result_buffer: 255 bytes owned by the host.
   lottery_name: UTF-8, NUL-terminated. Returns true exactly when the feed's newest issue is greater
   than newest_issue; then the buffer holds "issue numbers time" (UTF-8, NUL-terminated). The buffer
   is written whenever the newest draw was read, and left untouched when the name is unknown or the
   feed cannot be read. Never throws, shows nothing, keeps no state between calls. */
NADREL_EXTERN_C __attribute__((visibility("default"))) bool CreateDLLForm(void* app_handle, void* screen,
                                                                          char* result_buffer, const char* lottery_name,
                                                                          int32_t newest_issue);

/* The type the host uses for the pointer it gets from dlsym. */
typedef bool (*create_dll_form_fn)(void* app_handle, void* screen, char* result_buffer, const char* lottery_name,
                                   int32_t newest_issue);

#undef NADREL_EXTERN_C

#endif /* NADREL_API_H */
