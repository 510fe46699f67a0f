// Stands in for a web browser: writes its command line to args.txt beside itself.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  char* slash = std::strrchr(path, '\\');
  if (!slash) return 1;
  std::strcpy(slash + 1, "args.txt");
  FILE* file = std::fopen(path, "wb");
  if (!file) return 1;
  std::fputs(GetCommandLineA(), file);
  std::fclose(file);
  return 0;
}
