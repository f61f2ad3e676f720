#include <iostream>
int main() {
  std::cerr << "usage: pirel-cli COMMAND ...\n";
  return 2;
}
