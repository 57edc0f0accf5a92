// The uniforms a renderer sets frame after frame, through one cache: each
// location is looked up once per program and name, and a value equal to
// the one the program already holds is not sent again. In the browser each
// GL call crosses from WebAssembly to JavaScript, and most uniforms of a
// frame (texture units, the light, the fog) are those of the frame before.
//
// A program keeps its uniforms' values, so skipping is exact as long as
// every value of a name set here is set here only (the program must be in
// use, as for any glUniform call). `forget` drops everything: call it when
// the programs are deleted, since a new one may reuse an old one's id.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class Uniforms {
  public:
    void forget() {
        slots_.clear();
        next_ = 0;
    }

    void set(GLuint program, const char* name, int v) {
        if (Slot* s = changed(program, name, &v, sizeof v)) glUniform1i(s->location, v);
    }
    void set(GLuint program, const char* name, float v) {
        if (Slot* s = changed(program, name, &v, sizeof v)) glUniform1f(s->location, v);
    }
    void set2(GLuint program, const char* name, float x, float y) {
        const float v[2] = {x, y};
        if (Slot* s = changed(program, name, v, sizeof v)) glUniform2f(s->location, x, y);
    }
    void set3(GLuint program, const char* name, const float* v) {
        if (Slot* s = changed(program, name, v, 3 * sizeof(float))) glUniform3fv(s->location, 1, v);
    }
    void setMatrix(GLuint program, const char* name, const float* m) {
        if (Slot* s = changed(program, name, m, 16 * sizeof(float)))
            glUniformMatrix4fv(s->location, 1, GL_FALSE, m);
    }

  private:
    struct Slot {
        GLuint program = 0;
        std::string name;
        GLint location = -1;
        std::size_t size = 0;  // 0: nothing set yet
        unsigned char value[16 * sizeof(float)] = {};
    };

    // The slot to send `bytes` to, or nullptr when the program holds them
    // already or has no such uniform.
    Slot* changed(GLuint program, const char* name, const void* bytes, std::size_t size) {
        Slot* s = find(program, name);
        if (s->location < 0) return nullptr;
        if (s->size == size && std::memcmp(s->value, bytes, size) == 0) return nullptr;
        s->size = size;
        std::memcpy(s->value, bytes, size);
        return s;
    }
    // Frames set their uniforms in the same order, so the search starts
    // after the slot found last.
    Slot* find(GLuint program, std::string_view name) {
        const std::size_t n = slots_.size();
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t i = (next_ + k) % n;
            if (slots_[i].program == program && slots_[i].name == name) {
                next_ = i + 1;
                return &slots_[i];
            }
        }
        next_ = 0;
        Slot& s = slots_.emplace_back();
        s.program = program;
        s.name = std::string(name);
        s.location = glGetUniformLocation(program, s.name.c_str());
        return &s;
    }

    std::vector<Slot> slots_;
    std::size_t next_ = 0;
};

}  // namespace tv
