#pragma once
// Where the system information tool is registered: its full path (location
// 1) or the folder that holds MSINFO32.EXE (location 2).

namespace tavrimo {

inline constexpr char kSysInfoPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kSysInfoPathValue[] = "PATH";
inline constexpr char kSysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kSysInfoFolderValue[] = "MSINFO";
inline constexpr char kSysInfoProgramName[] = "MSINFO32.EXE";

}  // namespace tavrimo
