/*
 * Builds an Expression once and evaluates it two ways. Tokenize keeps the tokens and, only when
 * tokenizing succeeds, compiles them into a register program, both in the Compiled block owned
 * through compiled_. Evaluate runs that program over a stack array of registers.
 * EvaluateStepByStep walks the tokens with DirectBackend, which computes each step into slots as
 * it meets it. Both paths start from StartContext, use the same arithmetic helpers and
 * ApplyFunction, and end through Finish, so their value, error code, nearSingular and twoBranch
 * come out alike.
 */
#include <array>
#include <cmath>
#include <cstring>

#include "graph/formula.h"
#include "graph/formula_program.h"
#include "graph/formula_walk.h"

namespace nv::graph {

// Holds the tokens as well as the program, because the step-by-step path walks the tokens while
// the fast path runs only the program.
struct Expression::Compiled {
    TokenizedExpression tokens;
    FormulaProgram program;
};

// Defaulted here, where Compiled is a complete type, since destroying or moving a
// unique_ptr<Compiled> needs it. A moved-from Expression keeps its tokenizeError_ but has a null
// compiled_, which both Evaluate methods detect.
Expression::Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;
Expression::~Expression() = default;

Expression Expression::Tokenize(std::string_view bareExpression) {
    Expression expression;
    expression.compiled_ = std::make_unique<Compiled>();
    Compiled& compiled = *expression.compiled_;
    compiled.tokens = TokenizeExpression(bareExpression);
    expression.tokenizeError_ = compiled.tokens.error;
    expression.offendingChar_ = compiled.tokens.offendingChar;
    // On a tokenizer error the program stays empty; neither Evaluate method reaches it, because
    // both return through Unusable first.
    if (compiled.tokens.error == 0) compiled.program = CompileFormula(compiled.tokens);
    return expression;
}

namespace {

// The rnd state restarts from the caller's seed in every evaluation, so the same Variables always
// give the same value.
EvalContext StartContext(const Variables& vars, bool negativeBranch) {
    EvalContext ctx;
    ctx.negativeBranch = negativeBranch;
    ctx.rndState = vars.rndSeed;
    return ctx;
}

// On failure the value is replaced by kFailedValue (32767), whatever was passed; the two flags are
// copied in either case.
Evaluation Finish(const EvalContext& ctx, int error, float value) {
    Evaluation result;
    result.formulaError = error;
    result.value = error == 0 ? value : kFailedValue;
    result.nearSingular = ctx.nearSingular;
    result.twoBranch = ctx.twoBranch;
    return result;
}

// A tokenizer error, or an expression that was moved from (then a malformed formula).
Evaluation Unusable(int tokenizeError) {
    // Only the error is set; value stays kFailedValue and the flags keep their defaults, as no
    // step ran.
    Evaluation result;
    result.formulaError = tokenizeError != 0 ? tokenizeError : kMalformedError;
    return result;
}

// Computes each step as the walk meets it.
class DirectBackend {
  public:
    using Operand = float;

    DirectBackend(const Variables& vars, EvalContext& ctx) : vars_(vars), ctx_(ctx) {}

    // Any letter other than x, y, t or r reads s.
    float Variable(char letter) const {
        switch (letter) {
            case 'x':
                return Settled(vars_.x);
            case 'y':
                return Settled(vars_.y);
            case 't':
                return Settled(vars_.t);
            case 'r':
                return Settled(vars_.r);
            default:
                return Settled(vars_.s);
        }
    }
    float Number(float value) const { return value; }
    float SlotValue(int slot) const { return values_[slot]; }
    float Negate(float value) const { return -value; }
    void Copy(int slot, float value) { values_[slot] = value; }
    // Only the power can report an error here; division takes the context so that it can set
    // nearSingular.
    int Binary(char op, int slot, float left, float right) {
        int error = 0;
        switch (op) {
            case '+':
                values_[slot] = AddValues(left, right);
                break;
            case '-':
                values_[slot] = SubtractValues(left, right);
                break;
            case '*':
                values_[slot] = MultiplyValues(left, right);
                break;
            case '/':
                values_[slot] = DivideValues(left, right, ctx_);
                break;
            default:
                values_[slot] = PowerValues(left, right, error);
                break;
        }
        return error;
    }
    // Works in place: the function's argument is the value already in `slot`.
    int Function(FunctionId function, int slot) {
        int error = 0;
        values_[slot] = ApplyFunction(function, values_[slot], ctx_, error);
        return error;
    }

  private:
    const Variables& vars_;
    EvalContext& ctx_;
    // Zero-initialised slots, written and read by slot number as the walk directs.
    std::array<float, kValueSlots> values_{};
};

}  // namespace

Evaluation Expression::EvaluateStepByStep(const Variables& vars, bool negativeBranch) const {
    if (tokenizeError_ != 0 || !compiled_) return Unusable(tokenizeError_);
    EvalContext ctx = StartContext(vars, negativeBranch);
    DirectBackend backend(vars, ctx);
    FormulaWalk<DirectBackend> walk(compiled_->tokens, backend);
    // On an error the last slot is not read; Finish turns the 0 passed in into kFailedValue.
    int error = walk.Run();
    return Finish(ctx, error, error == 0 ? backend.SlotValue(walk.LastSlot()) : 0.0f);
}

Evaluation Expression::Evaluate(const Variables& vars, bool negativeBranch) const {
    if (tokenizeError_ != 0 || !compiled_) return Unusable(tokenizeError_);
    const FormulaProgram& program = compiled_->program;
    EvalContext ctx = StartContext(vars, negativeBranch);
    // Only registers the program writes before reading are touched, so the file stays
    // uninitialised apart from the variables and constants.
    float regs[kRegisterCount];
    // A variable that is not a finite number counts as 0, like any undefined result.
    regs[kVariableRegister + 0] = Settled(vars.x);
    regs[kVariableRegister + 1] = Settled(vars.y);
    regs[kVariableRegister + 2] = Settled(vars.t);
    regs[kVariableRegister + 3] = Settled(vars.r);
    regs[kVariableRegister + 4] = Settled(vars.s);
    // Constants sit in consecutive registers from kFirstConstantRegister. The guard keeps memcpy
    // from being handed an empty vector's data pointer, which may be null.
    if (!program.constants.empty())
        std::memcpy(regs + kFirstConstantRegister, program.constants.data(),
                    program.constants.size() * sizeof(float));
    // Every program ends in Fail or Return, so the loop needs no end test; only the power and
    // the functions can fail on a value.
    for (const Instruction* in = program.code.data();; ++in) {
        // Reset per instruction; only the Power and Function cases can set it.
        int error = 0;
        switch (in->code) {
            case OpCode::Add:
                regs[in->target] = AddValues(regs[in->left], regs[in->right]);
                break;
            case OpCode::Subtract:
                regs[in->target] = SubtractValues(regs[in->left], regs[in->right]);
                break;
            case OpCode::Multiply:
                regs[in->target] = MultiplyValues(regs[in->left], regs[in->right]);
                break;
            case OpCode::Divide:
                regs[in->target] = DivideValues(regs[in->left], regs[in->right], ctx);
                break;
            case OpCode::Power:
                regs[in->target] = PowerValues(regs[in->left], regs[in->right], error);
                // The first error ends the run at once, as the step-by-step walk does; later
                // instructions are not run.
                if (error != 0) return Finish(ctx, error, 0.0f);
                break;
            case OpCode::Negate:
                regs[in->target] = -regs[in->left];
                break;
            case OpCode::Copy:
                regs[in->target] = regs[in->left];
                break;
            case OpCode::Function:
                regs[in->target] = ApplyFunction(in->function, regs[in->left], ctx, error);
                if (error != 0) return Finish(ctx, error, 0.0f);
                break;
            case OpCode::Sine:
                // These two opcodes call sin and cos directly, with no domain test or branch sign,
                // and only settle the result.
                regs[in->target] = Settled(std::sin(regs[in->left]));
                break;
            case OpCode::Cosine:
                regs[in->target] = Settled(std::cos(regs[in->left]));
                break;
            case OpCode::Fail:
                // A Fail instruction carries its error code in the target field.
                return Finish(ctx, in->target, 0.0f);
            case OpCode::Return:
                // The target field names the register that holds the result.
                return Finish(ctx, 0, regs[in->target]);
        }
    }
}

}  // namespace nv::graph
