// The expansion library: opens files, and copies them with expansion of the compressed ones (the SZDD
// format, szdd.h); any other file is copied unchanged.
//
// Files are reached through the DOS file services (platform/dos/dos.h): a source opens for reading only,
// and their fault seam fails the library's opens, reads and writes.
//
// Handles are small positive numbers; at most 16 are open at once. Every call accepts any handle
// value, also a negative error code from a failed open, and then fails quietly with its error code
// (callers need not test what LZOpenFile returned before they copy and close).
//
// Error codes (all negative):
//   LZERROR_BADINHANDLE  -1  no open source handle (also: LZOpenFile could not open or create the file)
//   LZERROR_BADOUTHANDLE -2  no open destination handle
//   LZERROR_READ         -3  the source cannot be read, or its compressed stream is truncated or
//                            damaged (szdd.h)
//   LZERROR_WRITE        -4  the destination cannot be written
//   LZERROR_GLOBALLOC    -5  no handle is left
//   LZERROR_GLOBLOCK     -6  (not produced)
//   LZERROR_BADVALUE     -7  a bad argument (a null name or open style that is not known)
//   LZERROR_UNKNOWNALG   -8  a compressed file of a mode other than 'A'
#pragma once

#include "platform/win/types.h"

#include <cstdint>

using HFILE = int;

inline constexpr int LZERROR_BADINHANDLE = -1;
inline constexpr int LZERROR_BADOUTHANDLE = -2;
inline constexpr int LZERROR_READ = -3;
inline constexpr int LZERROR_WRITE = -4;
inline constexpr int LZERROR_GLOBALLOC = -5;
inline constexpr int LZERROR_GLOBLOCK = -6;
inline constexpr int LZERROR_BADVALUE = -7;
inline constexpr int LZERROR_UNKNOWNALG = -8;

// Open styles: one access mode, optionally with OF_CREATE or OF_EXIST.
inline constexpr WORD OF_READ = 0x0000;      // read; a compressed file reads expanded
inline constexpr WORD OF_WRITE = 0x0001;     // write an existing file (not truncated)
inline constexpr WORD OF_READWRITE = 0x0002; // read and write an existing file, as stored
inline constexpr WORD OF_CREATE = 0x1000;    // create the file, or truncate it to length 0; for writing
inline constexpr WORD OF_EXIST = 0x4000;     // only test that the file can be opened; no handle stays

inline constexpr int OFS_MAXPATHNAME = 128;

struct OFSTRUCT {
    BYTE cBytes = sizeof(OFSTRUCT);
    BYTE fFixedDisk = 1;
    WORD nErrCode = 0; // the system's error number of a failed open, else 0
    BYTE Reserved[4] = {};
    char szPathName[OFS_MAXPATHNAME] = {}; // the path as given (cut at 127 characters)
};

// Prepares a series of copies; returns 1.
int LZStart();
// Ends a series of copies.
void LZDone();

// Opens fileName with style; fills of when it is not null. Returns the new handle; for OF_EXIST 1 when
// the file can be opened for reading (no handle is kept); LZERROR_BADINHANDLE when the file cannot be
// opened or created, LZERROR_UNKNOWNALG for a compressed file of another mode (OF_READ), LZERROR_READ
// for a compressed file whose header is cut short, LZERROR_GLOBALLOC when 16 handles are open,
// LZERROR_BADVALUE for a null name or an unknown style.
HFILE LZOpenFile(const char* fileName, OFSTRUCT* of, WORD style);

// Takes over an open DOS file handle (platform/dos) as a handle of the library, for reading (a
// compressed file reads expanded) and for writing at its position; LZClose closes it. Returns the new
// handle, or LZERROR_BADINHANDLE for a negative handle, LZERROR_GLOBALLOC when 16 handles are open,
// LZERROR_READ or LZERROR_UNKNOWNALG for a file that starts as a compressed one and cannot be read as
// one; on a failure the DOS handle stays the caller's, open.
HFILE LZInit(int dosHandle);

// Copies the whole source (opened with OF_READ or OF_READWRITE; from its start) to the destination
// (opened for writing) at its present position, expanding a compressed source; every byte has been
// handed to the system when the call returns. Returns the number of bytes written (at most INT32_MAX is
// reported), or an error code; after LZERROR_READ or LZERROR_WRITE the destination may hold part of
// the data.
int32_t CopyLZFile(HFILE source, HFILE destination);

// Closes the handle; a value that is not an open handle is ignored.
void LZClose(HFILE handle);
