/* libjpeg built for Windows takes its "boolean" from the Windows headers (unsigned char) when
   they were read first, as they always are in the framework, and then declares none of its own.
   The framework includes this header inside a namespace of its own and names that namespace's
   "boolean", so the same type is declared there. Only the Windows build looks in this folder.
   It stands for a system header, and is read as one. */
#pragma GCC system_header
#include_next <jpeglib.h>

#if defined(_WIN32) && defined(__RPCNDR_H__)
typedef unsigned char boolean;
#endif
